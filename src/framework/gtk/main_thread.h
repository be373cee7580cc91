// Running work on the GTK main (event-loop) thread.
#pragma once

#include <functional>

namespace vornhal::framework::gtk {

// Queues fn for the main loop; safe from any thread.
void post_to_main_thread(std::function<void()> fn);

// True on the thread that runs the default main context (or before any loop runs
// when called from the thread that initialised GTK).
bool on_main_thread();

// Runs fn now when on the main thread, else queues it.
void run_on_main_thread(std::function<void()> fn);

}  // namespace vornhal::framework::gtk
