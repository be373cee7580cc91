// The fixed texts of the host's fatal start-up failures.
#pragma once

namespace vornhal::host {

inline constexpr const char* kThreadStartFailure = "unable to create thread with 8MiB stack";
inline constexpr const char* kContextPanicked = "the generated application context panicked during its creation";
inline constexpr const char* kRunFailure = "error while running the vornhal application";
inline constexpr int kPanicExitCode = 101;

}  // namespace vornhal::host
