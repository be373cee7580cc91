// Runs the building of the application context on a thread of its own with a
// large stack (the generated building routine is one long straight-line function).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "framework/application_context.h"

namespace vornhal::host {

inline constexpr std::size_t kContextThreadStackBytes = 8 * 1024 * 1024;
inline constexpr const char* kContextThreadName = "vornhal-context";  // at most 15 characters

enum class ContextThreadOutcome { Built, CouldNotStart, Panicked };

struct ContextThreadResult {
  ContextThreadOutcome outcome = ContextThreadOutcome::Built;
  std::optional<framework::ApplicationContext> context;
  int os_error = 0;  // CouldNotStart: the error of pthread_create / its attributes
};

// Starts the named 8 MiB thread, waits for it and hands back what build returned.
// An exception escaping build counts as a panic; running out of memory aborts.
ContextThreadResult build_context_on_thread(const std::function<framework::ApplicationContext()>& build);

}  // namespace vornhal::host
