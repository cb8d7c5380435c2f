"""Parses every <Nodes> block of a Data.xml with a real XML parser.

Usage: check_nodes.py [--dump] Data.xml
Prints "<n> blocks, <m> nodes" and exits 0 when the file is nothing but
well-formed <Nodes> blocks separated by blank lines; otherwise names the
block that fails and exits 1. With --dump it first prints every node's id and
name and each argument, local and global with its type, as the parser decoded
them.
"""
import re
import sys
import xml.etree.ElementTree as ET


def dump(root):
    for node in root.findall("Node"):
        print("node %s name=%s" % (node.get("id"), node.get("name")))
        for item in node.iter():
            if item.tag in ("arg", "local", "global"):
                print("  %s type=%s text=%s" % (item.tag, item.get("type"), item.text))


def main(path, show=False):
    text = open(path, encoding="utf-8").read()
    blocks = re.findall(r"<Nodes>.*?</Nodes>", text, re.S)
    rest = re.sub(r"<Nodes>.*?</Nodes>", "", text, flags=re.S)
    if rest.strip():
        print("text outside <Nodes> blocks: %r" % rest.strip()[:80])
        return 1
    nodes = 0
    for number, block in enumerate(blocks, 1):
        try:
            root = ET.fromstring(block)
        except ET.ParseError as err:
            print("block %d is not well-formed: %s" % (number, err))
            return 1
        if show:
            dump(root)
        nodes += len(root.findall("Node"))
    print("%d blocks, %d nodes" % (len(blocks), nodes))
    return 0


if __name__ == "__main__":
    args = sys.argv[1:]
    show = "--dump" in args
    args = [a for a in args if a != "--dump"]
    sys.exit(main(args[0], show))
