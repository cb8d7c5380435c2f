/* A library built without instrumentation that ends the program on its
   own: directly, from a signal handler it installs, or from a thread it
   starts. */
#include <pthread.h>
#include <signal.h>
#include <stdint.h>
#include <stdlib.h>

static int handlerStatus;

void library_quit(int status) { exit(status); }

static void library_handler(int sig) {
  (void)sig;
  exit(handlerStatus);
}

void library_install_handler(int sig, int status) {
  handlerStatus = status;
  signal(sig, library_handler);
}

static void *quit_thread(void *status) {
  exit((int)(intptr_t)status);
}

void library_quit_on_thread(int status) {
  pthread_t thread;
  pthread_create(&thread, NULL, quit_thread, (void *)(intptr_t)status);
  pthread_join(thread, NULL);
}
