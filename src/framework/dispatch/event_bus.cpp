/*
 * Keeps two tables of listeners, one for pages and one for host callbacks, and sends each emitted
 * event to the matching entries of both. One mutex guards the tables and the id counter they
 * share. Emitting collects the recipients under that lock and calls them after releasing it, so a
 * host callback may itself listen, unlisten or emit without deadlock.
 */
#include "framework/dispatch/event_bus.h"

#include <set>

namespace vornhal::framework {

bool is_valid_event_name(std::string_view name) {
  if (name.empty() || name.size() > 256) return false;
  for (char c : name) {
    // Plain ASCII ranges, independent of the locale; the bytes of a multi-byte UTF-8 character
    // match none of them, so such a name is refused.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '/' || c == ':' || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::uint32_t EventBus::listen_page(const std::string& window_label, const std::string& event) {
  std::lock_guard lock(mutex_);
  const std::uint32_t id = next_id_++;
  page_listeners_[id] = {window_label, event};
  return id;
}

void EventBus::unlisten_page(const std::string& window_label, const std::string& event, std::uint32_t id) {
  std::lock_guard lock(mutex_);
  const auto it = page_listeners_.find(id);
  // A page may only remove its own listeners.
  if (it != page_listeners_.end() && it->second.window_label == window_label && it->second.event == event)
    page_listeners_.erase(it);
}

void EventBus::forget_window(const std::string& window_label) {
  std::lock_guard lock(mutex_);
  // Also keeps a later window that reuses the label from inheriting these listeners.
  std::erase_if(page_listeners_, [&](const auto& entry) { return entry.second.window_label == window_label; });
}

std::uint32_t EventBus::listen(const std::string& event, HostListener listener) {
  std::lock_guard lock(mutex_);
  const std::uint32_t id = next_id_++;
  host_listeners_[id] = {event, std::move(listener)};
  return id;
}

void EventBus::unlisten(std::uint32_t id) {
  std::lock_guard lock(mutex_);
  host_listeners_.erase(id);
}

// Takes no lock: emit and emit_to call it while holding mutex_, which is not recursive. The
// callbacks are copied, so one that is unlistened before its turn can still be called once.
std::vector<EventBus::HostListener> EventBus::host_listeners_for(const std::string& event) const {
  std::vector<HostListener> out;
  for (const auto& [id, entry] : host_listeners_)
    if (entry.first == event) out.push_back(entry.second);
  return out;
}

void EventBus::emit(const std::string& event, const nlohmann::json& payload) {
  // A set, so a window with three listeners for the event still gets a single delivery.
  std::set<std::string> windows;
  std::vector<HostListener> hosts;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [id, l] : page_listeners_)
      if (l.event == event) windows.insert(l.window_label);
    hosts = host_listeners_for(event);
  }
  for (const auto& h : hosts) h(payload);
  for (const auto& label : windows) deliver_(label, event, payload);
}

void EventBus::emit_to(const std::string& window_label, const std::string& event, const nlohmann::json& payload) {
  std::vector<HostListener> hosts;
  {
    std::lock_guard lock(mutex_);
    hosts = host_listeners_for(event);
  }
  // window_listens locks mutex_ itself, so it has to run after the block above. It runs after the
  // host callbacks and therefore sees page listeners they added or removed.
  for (const auto& h : hosts) h(payload);
  if (window_listens(window_label, event)) deliver_(window_label, event, payload);
}

bool EventBus::window_listens(const std::string& window_label, const std::string& event) const {
  std::lock_guard lock(mutex_);
  for (const auto& [id, l] : page_listeners_)
    if (l.window_label == window_label && l.event == event) return true;
  return false;
}

}  // namespace vornhal::framework
