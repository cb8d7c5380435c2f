/* A library built without instrumentation that ends the program on its
   own: directly, or from a signal handler it installs. */
#include <signal.h>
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
