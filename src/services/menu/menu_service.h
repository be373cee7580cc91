// "menu": the page may build menus through the bridge, but this host shows no
// native menu of its own (the window is frameless and the page draws its own
// context menu). The service keeps an in-memory model of the menus and items a
// page creates, so that every granted operation answers from it; showing a menu
// (popup, a window or application menu bar) answers a clear error instead.
//
// Items are addressed by a handle number ("rid") and their kind:
//   "Menu", "Submenu", "MenuItem", "Check", "Icon", "Predefined".
// `new` answers [rid, id]; `items`, `get` and `remove_at` answer items as
// [rid, id, kind].
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/service.h"

namespace vornhal::services {

inline constexpr const char* kMenuPopupUnsupported = "menu popups are not supported on this desktop";
inline constexpr const char* kMenuBarUnsupported = "a native menu bar is not supported on this desktop";

class MenuService final : public framework::Service {
 public:
  std::string name() const override { return "menu"; }
  void handle(framework::ServiceCall& call, framework::Responder responder) override;

  nlohmann::json run(const framework::ServiceCall& call);

 private:
  struct Item {
    std::string kind;
    std::string id;
    std::string text;
    bool enabled = true;
    std::optional<bool> checked;  // Check items only
    std::optional<std::string> accelerator;
    bool has_icon = false;
    std::string predefined;            // Predefined items: what they stand for
    std::vector<std::uint32_t> items;  // Menu and Submenu only
  };

  std::uint32_t create(const std::string& kind, const nlohmann::json& options, const std::string& command);
  std::uint32_t resolve_child(const nlohmann::json& reference, const std::string& command);
  std::vector<std::uint32_t> children_of_args(const framework::ServiceCall& call);
  Item& item_of(const framework::ServiceCall& call);
  Item& container_of(const framework::ServiceCall& call);
  bool contains(std::uint32_t container, std::uint32_t wanted) const;
  nlohmann::json describe(std::uint32_t rid) const;
  std::optional<std::uint32_t> find_by_id(const Item& menu, const std::string& id) const;

  std::mutex mutex_;
  std::uint32_t next_rid_ = 1;
  std::map<std::uint32_t, Item> items_;
};

}  // namespace vornhal::services
