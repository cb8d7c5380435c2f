//===- ThreadCheck.h - One application thread ------------------*- C++ -*-===//
//
// The runtime profiles the thread that started it, its application thread;
// its tables have no locks. Every entry point first asks ignoredThread():
// calls made on any other thread return at once, and the first of them
// prints one warning to the error stream, so a threaded program runs on and
// the first thread's profile stays complete. Before start-up every thread's
// calls go through as before. A child forked after start-up has none of the
// workers, so its calls return at once as well, without the warning: the
// profile is the parent's.
//
//===----------------------------------------------------------------------===//
#ifndef QV_RTLIB_THREADCHECK_H
#define QV_RTLIB_THREADCHECK_H

namespace __qv {

// True on the application thread once start-up has noted it. A __thread
// variable with the initial-exec model: read with one %fs-relative load,
// without the wrapper call that a C++ thread_local needs in other files.
extern __thread bool onApplicationThread
    __attribute__((tls_model("initial-exec")));

// Makes the calling thread the application thread; called by start-up.
void noteApplicationThread();

// Registered by start-up with pthread_atfork, run in the child: no thread of
// the child is the application thread.
void noteForkedChild();

// A call on a thread other than the application thread: false before
// start-up; otherwise true, with the warning on the first such call.
bool callFromOtherThread();

inline bool ignoredThread() {
  return __builtin_expect(!onApplicationThread, 0) && callFromOtherThread();
}

} // namespace __qv

#endif // QV_RTLIB_THREADCHECK_H
