/*
 * Hands closures to GLib's default main context as one-shot idle sources, and compares thread ids
 * to decide whether a closure can run in place instead.
 */
#include "main_thread.h"

#include <thread>

#include <glib.h>

namespace vornhal::framework::gtk {
namespace {

const std::thread::id g_main_thread_id = std::this_thread::get_id();  // static init runs on the main thread

gboolean run_posted(gpointer data) {
  auto* fn = static_cast<std::function<void()>*>(data);
  (*fn)();
  return G_SOURCE_REMOVE;
}

void delete_posted(gpointer data) { delete static_cast<std::function<void()>*>(data); }

}  // namespace

void post_to_main_thread(std::function<void()> fn) {
  // The heap copy belongs to the source: run_posted removes the source after one call, and GLib
  // then frees the copy through delete_posted.
  g_idle_add_full(G_PRIORITY_DEFAULT, run_posted, new std::function<void()>(std::move(fn)), delete_posted);
}

bool on_main_thread() { return std::this_thread::get_id() == g_main_thread_id; }

void run_on_main_thread(std::function<void()> fn) {
  if (on_main_thread()) {
    fn();
  } else {
    post_to_main_thread(std::move(fn));
  }
}

}  // namespace vornhal::framework::gtk
