// The desktop host's entry routine.
#pragma once

namespace vornhal::host {

// Builds the application (setup step, the platform services, the command
// handler, the context on its own thread) and runs the event loop. Returns the
// loop's exit code; ends the process on a fatal start-up failure.
int run_desktop_host();

}  // namespace vornhal::host
