/*
 * Starts the desktop host and passes on its exit code.
 */
#include "run_desktop_host.h"

int main() { return vornhal::host::run_desktop_host(); }
