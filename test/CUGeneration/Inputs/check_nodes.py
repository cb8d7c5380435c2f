"""Parses every <Nodes> block of a Data.xml with a real XML parser.

Usage: check_nodes.py Data.xml
Prints "<n> blocks, <m> nodes" and exits 0 when the file is nothing but
well-formed <Nodes> blocks separated by blank lines; otherwise names the
block that fails and exits 1.
"""
import re
import sys
import xml.etree.ElementTree as ET


def main(path):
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
        nodes += len(root.findall("Node"))
    print("%d blocks, %d nodes" % (len(blocks), nodes))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
