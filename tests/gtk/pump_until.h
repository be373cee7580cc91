// Runs the GTK main loop of a test until a condition holds or the limit passes.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include <glib.h>

namespace vornhal::framework::gtk {

inline bool pump_until(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    g_main_context_iteration(nullptr, FALSE);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace vornhal::framework::gtk
