//===- StaticTables.cpp - Statically known dependences --------------------===//
//
// Executed-block announcements and the three table readers. The readers work
// on a view bounded by the text's terminating zero byte, so no malformed
// table makes them read past its end. All of it runs on the application
// thread before finalisation; bbList and outPutDeps need no lock.
//
//===----------------------------------------------------------------------===//

#include "Runtime.h"
#include "ThreadCheck.h"

#include "quorvex/qv_interface.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

using namespace __qv;

namespace {

// Before start-up the tables do not exist; after finalisation they are gone.
// Calls of other threads than the application thread are ignored.
inline bool isRunning() {
  return !ignoredThread() && qvInited && !targetTerminated;
}

inline bool isDigit(char C) { return C >= '0' && C <= '9'; }

// Reads a block id the way the standard string-to-int conversion does:
// leading white space, an optional sign, then digits up to the first other
// character. Fails when there is no digit or the value does not fit in 32
// signed bits, so such an entry is skipped.
bool parseBlockId(std::string_view Text, int32_t &Id) {
  size_t Pos = Text.find_first_not_of(" \t\n\v\f\r");
  if (Pos == std::string_view::npos)
    return false;
  bool Negative = false;
  if (Text[Pos] == '+' || Text[Pos] == '-')
    Negative = Text[Pos++] == '-';
  if (Pos == Text.size() || !isDigit(Text[Pos]))
    return false;
  const int64_t Limit = Negative ? -int64_t(INT32_MIN) : INT32_MAX;
  int64_t Value = 0;
  for (; Pos < Text.size() && isDigit(Text[Pos]); ++Pos) {
    Value = Value * 10 + (Text[Pos] - '0');
    if (Value > Limit)
      return false;
  }
  Id = static_cast<int32_t>(Negative ? -Value : Value);
  return true;
}

inline bool isAnnounced(std::string_view IdText) {
  int32_t Id;
  return parseBlockId(IdText, Id) && bbList->count(Id) != 0;
}

void addTableDep(std::string_view Sink, std::string_view DepText) {
  (*outPutDeps)[std::string(Sink)].emplace(DepText);
}

// Calls Visit on every maximal run of characters other than Sep, in order;
// empty runs are skipped.
template <typename Fn>
void forEachRun(std::string_view Text, char Sep, Fn Visit) {
  size_t Pos = 0;
  while ((Pos = Text.find_first_not_of(Sep, Pos)) != std::string_view::npos) {
    size_t End = std::min(Text.find(Sep, Pos), Text.size());
    Visit(Text.substr(Pos, End - Pos));
    Pos = End;
  }
}

// Calls Visit on every item of Text ended or separated by Sep, empty items
// included; a last item without its terminator counts, an empty rest does
// not start one.
template <typename Fn>
void forEachItem(std::string_view Text, char Sep, Fn Visit) {
  while (!Text.empty()) {
    size_t End = Text.find(Sep);
    Visit(Text.substr(0, End));
    Text = End == std::string_view::npos ? std::string_view()
                                         : Text.substr(End + 1);
  }
}

// The first "digits:digits" of a table dependence, each digit run whole;
// empty when there is none.
std::string_view findSinkText(std::string_view P) {
  size_t Pos = 0;
  while (Pos < P.size()) {
    if (!isDigit(P[Pos])) {
      ++Pos;
      continue;
    }
    size_t Begin = Pos;
    while (Pos < P.size() && isDigit(P[Pos]))
      ++Pos;
    if (Pos + 1 < P.size() && P[Pos] == ':' && isDigit(P[Pos + 1])) {
      size_t End = Pos + 1;
      while (End < P.size() && isDigit(P[End]))
        ++End;
      return P.substr(Begin, End - Begin);
    }
  }
  return {};
}

// From the first type word ("INIT", or R/W, A, R/W) to the end of the text
// or its first line break; empty when there is no type word.
std::string_view findDepText(std::string_view P) {
  for (size_t Pos = 0; Pos < P.size(); ++Pos) {
    std::string_view Rest = P.substr(Pos);
    bool IsRW = Rest.size() >= 3 && (Rest[0] == 'R' || Rest[0] == 'W') &&
                Rest[1] == 'A' && (Rest[2] == 'R' || Rest[2] == 'W');
    if (IsRW || Rest.substr(0, 4) == "INIT")
      return Rest.substr(0, Rest.find_first_of("\n\r"));
  }
  return {};
}

// "sink dependence": split at the first blank; without one the whole item
// serves as both.
void addSplitDep(std::string_view P) {
  size_t Blank = P.find(' ');
  if (Blank == std::string_view::npos)
    addTableDep(P, P);
  else
    addTableDep(P.substr(0, Blank), P.substr(Blank + 1));
}

} // namespace

namespace __qv {
extern "C" {

void __qv_report_bb(int32_t bbIndex) {
  if (isRunning())
    bbList->insert(bbIndex);
}

void __qv_report_bb_pair(int32_t flag, int32_t bbIndex) {
  if (isRunning() && flag != 0)
    bbList->insert(bbIndex);
}

// Static block-dependence table: "id=dep,dep/id=dep". Separators may also
// end items or be doubled; empty entries and dependences are skipped.
void __qv_add_bb_deps(char *depString) {
  if (!isRunning())
    return;
  forEachRun(depString, '/', [](std::string_view Entry) {
    size_t IdBegin = Entry.find_first_not_of('=');
    if (IdBegin == std::string_view::npos)
      return;
    size_t IdEnd = std::min(Entry.find('=', IdBegin), Entry.size());
    if (!isAnnounced(Entry.substr(IdBegin, IdEnd - IdBegin)))
      return;
    std::string_view Deps = Entry.substr(std::min(IdEnd + 1, Entry.size()));
    forEachRun(Deps, ',', [](std::string_view P) {
      addTableDep(findSinkText(P), findDepText(P));
    });
  });
}

// Event-driven table: "id=dep,dep,;id=dep,;", last terminators optional.
void __qv_add_event_driven_deps(char *depString) {
  if (!isRunning())
    return;
  forEachItem(depString, ';', [](std::string_view Entry) {
    size_t Eq = Entry.find('=');
    std::string_view IdText = Entry.substr(0, Eq);
    std::string_view Deps =
        Eq == std::string_view::npos ? Entry : Entry.substr(Eq + 1);
    if (isAnnounced(IdText))
      forEachItem(Deps, ',', addSplitDep);
  });
}

// Static dependence list: "dep;dep;", added whether or not a block ran.
void __qv_add_static_deps(char *depString) {
  if (!isRunning())
    return;
  forEachItem(depString, ';', addSplitDep);
}

} // extern "C"
} // namespace __qv
