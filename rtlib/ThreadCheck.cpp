//===- ThreadCheck.cpp - One application thread ---------------------------===//

#include "ThreadCheck.h"

#include <atomic>
#include <cstdio>

namespace __qv {

__thread bool onApplicationThread = false;

namespace {
// Set once start-up has noted its thread; read by every other thread.
std::atomic<bool> applicationThreadNoted{false};
std::atomic<bool> otherThreadWarned{false};
} // namespace

void noteApplicationThread() {
  onApplicationThread = true;
  applicationThreadNoted.store(true, std::memory_order_release);
}

void noteForkedChild() {
  onApplicationThread = false;
  otherThreadWarned.store(true, std::memory_order_relaxed);
}

bool callFromOtherThread() {
  if (!applicationThreadNoted.load(std::memory_order_acquire))
    return false;
  if (!otherThreadWarned.exchange(true, std::memory_order_relaxed))
    std::fputs("instrumented code ran on a second thread: only the first "
               "thread is profiled\n",
               stderr);
  return true;
}

} // namespace __qv
