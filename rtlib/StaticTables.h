//===- StaticTables.h - Statically known dependences -----------*- C++ -*-===//
//
// Executed-block announcements and the readers of the dependence tables that
// the omission analysis (or another producer) embeds in the program. Each
// reader adds the dependence texts it accepts to outPutDeps before
// finalisation, where they are merged with the dependences found at run time.
// Every entry point does nothing before start-up and after finalisation.
//
//===----------------------------------------------------------------------===//
#ifndef QV_RTLIB_STATICTABLES_H
#define QV_RTLIB_STATICTABLES_H

#include <cstdint>

namespace __qv {

extern "C" {
void __qv_report_bb(int32_t bbIndex);
void __qv_report_bb_pair(int32_t flag, int32_t bbIndex);
void __qv_add_bb_deps(char *depString);
void __qv_add_event_driven_deps(char *depString);
void __qv_add_static_deps(char *depString);
}

} // namespace __qv

#endif // QV_RTLIB_STATICTABLES_H
