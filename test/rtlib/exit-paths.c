// A program that reaches exit where the pass placed no __qv_finalize still
// gets its dependence file completed, once, when it exits: it ends at the
// last line the runtime saw, the call that left. Its status and its output
// stay those of the plain build. A program killed by a signal keeps only the
// lines written so far.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang -g -O0 -c %S/Inputs/exit-library.c -o %t.dir/library.o
// RUN: %clang -g -O0 %s %t.dir/library.o -lpthread -o %t.dir/plain
// RUN: %clang %cflags -c %s -o %t.dir/prog.bc
// RUN: %opt -load %tapwright -Quorvex %t.dir/prog.bc -o %t.dir/inst.bc
// RUN: %clang %sanflags %t.dir/inst.bc %t.dir/library.o -o %t.dir/prog %rtlink
//
// RUN: %python %S/Inputs/expect_status.py 3 %t.dir/plain pointer > %t.dir/plain.out
// RUN: %python %S/Inputs/expect_status.py 3 %t.dir/prog pointer > %t.dir/prog.out
// RUN: diff %t.dir/plain.out %t.dir/prog.out
// RUN: FileCheck --check-prefixes=ALL,POINTER %s < %t.dir/prog_dep.txt
//
// RUN: %python %S/Inputs/expect_status.py 4 %t.dir/plain library > %t.dir/plain.out
// RUN: %python %S/Inputs/expect_status.py 4 %t.dir/prog library > %t.dir/prog.out
// RUN: diff %t.dir/plain.out %t.dir/prog.out
// RUN: FileCheck --check-prefixes=ALL,LIBRARY %s < %t.dir/prog_dep.txt
//
// Finalisation then runs inside the handler, which ThreadSanitizer reports as
// a call that is not async-signal-safe; raise delivers the signal while the
// program stands at that call, outside the runtime, so it is safe here.
// RUN: %python %S/Inputs/expect_status.py 5 %t.dir/plain signal > %t.dir/plain.out
// RUN: env TSAN_OPTIONS=halt_on_error=1:exitcode=66:report_signal_unsafe=0 \
// RUN:   %python %S/Inputs/expect_status.py 5 %t.dir/prog signal > %t.dir/prog.out
// RUN: diff %t.dir/plain.out %t.dir/prog.out
// RUN: FileCheck --check-prefixes=ALL,SIGNAL %s < %t.dir/prog_dep.txt
//
// An instrumented handler's exit is finalised by the pass; the exit handler
// then has nothing left to do.
// RUN: %python %S/Inputs/expect_status.py 6 %t.dir/plain handler > %t.dir/plain.out
// RUN: env TSAN_OPTIONS=halt_on_error=1:exitcode=66:report_signal_unsafe=0 \
// RUN:   %python %S/Inputs/expect_status.py 6 %t.dir/prog handler > %t.dir/prog.out
// RUN: diff %t.dir/plain.out %t.dir/prog.out
// RUN: FileCheck --check-prefixes=ALL,HANDLER %s < %t.dir/prog_dep.txt
//
// A return from main is finalised once, at the return.
// RUN: %t.dir/plain return > %t.dir/plain.out
// RUN: %t.dir/prog return > %t.dir/prog.out
// RUN: diff %t.dir/plain.out %t.dir/prog.out
// RUN: FileCheck --check-prefixes=ALL,RETURN %s < %t.dir/prog_dep.txt
//
// A forked child that leaves through the library has none of the workers
// and leaves the file alone; the parent completes it.
// RUN: %t.dir/plain fork > %t.dir/plain.out
// RUN: %t.dir/prog fork > %t.dir/prog.out
// RUN: diff %t.dir/plain.out %t.dir/prog.out
// RUN: FileCheck --check-prefixes=ALL,RETURN %s < %t.dir/prog_dep.txt
//
// Another thread's exit does not finalise under the application thread,
// which might still be recording: the file keeps what was written, as for a
// program killed by a signal.
// RUN: %python %S/Inputs/expect_status.py 7 %t.dir/plain thread > %t.dir/plain.out
// RUN: %python %S/Inputs/expect_status.py 7 %t.dir/prog thread > %t.dir/prog.out
// RUN: diff %t.dir/plain.out %t.dir/prog.out
// RUN: FileCheck --match-full-lines --check-prefix=KILLED %s < %t.dir/prog_dep.txt
//
// RUN: %python %S/Inputs/expect_status.py -15 %t.dir/prog killed > %t.dir/prog.out
// RUN: FileCheck --match-full-lines --check-prefix=KILLED %s < %t.dir/prog_dep.txt

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

void library_quit(int status);
void library_install_handler(int sig, int status);
void library_quit_on_thread(int status);

static int total;
static void (*volatile quit)(int) = exit;

// ALL: {{^}}START 1:{{[0-9]+}}{{$}}

// Left through the pointer in the middle of the loop: the loop and the
// function still open are closed at the call.
// POINTER-DAG: {{^}}1:{{[0-9]+}} BGN func 1:[[#@LINE+4]]{{$}}
// POINTER-DAG: {{^}}1:[[#@LINE+4]] BGN loop 1{{$}}
// POINTER-DAG: {{^}}1:[[#QUIT:@LINE+7]] END loop{{$}}
// POINTER-DAG: {{^}}1:[[#QUIT]] NOM  RAW 1:[[#@LINE+1]]|status{{$}}
static void leave_in_loop(int status) {
  for (int i = 0; i < 3; ++i) {
    total += i;
    printf("total %d\n", total);
    if (i == 1)
      quit(status);
  }
}

// HANDLER-DAG: {{^}}1:[[#@LINE+3]] END program{{$}}
static void instrumented_handler(int sig) {
  printf("signal %d\n", sig);
  exit(6);
}

int main(int argc, char **argv) {
  const char *mode = argc > 1 ? argv[1] : "return";
  printf("mode %s\n", mode);
  if (strcmp(mode, "pointer") == 0)
    leave_in_loop(3);
  // LIBRARY: {{^}}1:[[#@LINE+2]] END program{{$}}
  if (strcmp(mode, "library") == 0)
    library_quit(4);
  if (strcmp(mode, "signal") == 0) {
    library_install_handler(SIGUSR1, 5);
    // SIGNAL: {{^}}1:[[#@LINE+1]] END program{{$}}
    raise(SIGUSR1);
  }
  if (strcmp(mode, "handler") == 0) {
    signal(SIGUSR2, instrumented_handler);
    raise(SIGUSR2);
  }
  if (strcmp(mode, "fork") == 0) {
    fflush(stdout);
    pid_t child = fork();
    if (child == 0)
      library_quit(0);
    int status;
    waitpid(child, &status, 0);
    printf("child %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  }
  if (strcmp(mode, "thread") == 0)
    library_quit_on_thread(7);
  if (strcmp(mode, "killed") == 0)
    raise(SIGTERM);
  printf("total %d\n", total);
  // RETURN: {{^}}1:[[#@LINE+1]] END program{{$}}
  return 0;
}
// POINTER: {{^}}1:[[#QUIT]] END program{{$}}
// No second completion.
// ALL-NOT: END program

// KILLED: START 1:{{[0-9]+}}
// KILLED-NOT: {{.}}
