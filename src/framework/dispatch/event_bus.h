// Events between the host and its pages.
//
// Pages register listeners through the event service (listen/unlisten) and the
// bus remembers which window listens to which event; an emitted event reaches
// host listeners and every window with a listener for it (through Window::emit,
// which the backend turns into __VORNHAL_INTERNALS__.onEvent in the page).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace vornhal::framework {

// Letters, digits, "-", "/", ":" and "_"; not empty.
bool is_valid_event_name(std::string_view name);

class EventBus {
 public:
  // Delivers an event to one window's page; supplied by the app (runs on the loop thread).
  using DeliverFn =
      std::function<void(const std::string& window_label, const std::string& event, const nlohmann::json& payload)>;
  using HostListener = std::function<void(const nlohmann::json& payload)>;

  explicit EventBus(DeliverFn deliver) : deliver_(std::move(deliver)) {}

  std::uint32_t listen_page(const std::string& window_label, const std::string& event);
  void unlisten_page(const std::string& window_label, const std::string& event, std::uint32_t id);
  void forget_window(const std::string& window_label);

  std::uint32_t listen(const std::string& event, HostListener listener);
  void unlisten(std::uint32_t id);

  // To host listeners and every listening window.
  void emit(const std::string& event, const nlohmann::json& payload);
  // To one window only (host listeners too, as the event did happen).
  void emit_to(const std::string& window_label, const std::string& event, const nlohmann::json& payload);

  bool window_listens(const std::string& window_label, const std::string& event) const;

 private:
  struct PageListener {
    std::string window_label;
    std::string event;
  };
  std::vector<HostListener> host_listeners_for(const std::string& event) const;

  DeliverFn deliver_;
  mutable std::mutex mutex_;
  std::uint32_t next_id_ = 1;
  std::map<std::uint32_t, PageListener> page_listeners_;
  std::map<std::uint32_t, std::pair<std::string, HostListener>> host_listeners_;
};

}  // namespace vornhal::framework
