/*
 * Keeps menus and their items as records in one map keyed by rid; a menu lists its children by
 * rid, so an item can sit in several menus and outlive its removal from one. Requests go from
 * handle to run, which holds the mutex for the whole operation; the private helpers count on that
 * lock and must not take it again. create and resolve_child call each other to build nested inline
 * items. A reference to an unknown or wrong item ends in a CommandError, and handle resolves an
 * answer only once run has returned.
 */
#include "menu_service.h"

#include <algorithm>
#include <array>

namespace vornhal::services {
namespace {

using framework::CommandError;

constexpr std::array<const char*, 6> kKinds = {"Menu", "Submenu", "MenuItem", "Check", "Icon", "Predefined"};

bool known_kind(const std::string& kind) { return std::find(kKinds.begin(), kKinds.end(), kind) != kKinds.end(); }

bool holds_items(const std::string& kind) { return kind == "Menu" || kind == "Submenu"; }

// The kind an inline item description stands for, when it names none.
std::string kind_of_options(const nlohmann::json& options) {
  // A given kind is passed on unchecked, since create rejects unknown ones. The keys below are
  // tried in a fixed order, so {"items": [], "icon": "x"} is a Submenu and {"checked": true,
  // "icon": "x"} a Check.
  if (options.contains("kind") && options["kind"].is_string()) return options["kind"];
  if (options.contains("items")) return "Submenu";
  if (options.contains("item")) return "Predefined";
  if (options.contains("checked")) return "Check";
  if (options.contains("icon")) return "Icon";
  return "MenuItem";
}

// A value of another type counts as missing, so {"text": 5} yields the fallback.
std::string text_of(const nlohmann::json& options, const char* key, std::string fallback = {}) {
  auto it = options.find(key);
  return it != options.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// A predefined item is named by a text ("Separator", "Copy") or by an object with
// one key ({"About": {...}}).
std::string predefined_name(const nlohmann::json& item) {
  if (item.is_string()) return item.get<std::string>();
  if (item.is_object() && item.size() == 1) return item.begin().key();
  return "Separator";
}

}  // namespace

void MenuService::handle(framework::ServiceCall& call, framework::Responder responder) { responder.resolve(run(call)); }

// Stores the new item first and then its children, so a parent has the lower rid: in a fresh
// service, a Menu with two plain inline items gets 1 and the items 2 and 3. Options that are not
// an object count as empty, and a wrongly typed id, text, enabled or accelerator keeps its
// default.
std::uint32_t MenuService::create(const std::string& kind, const nlohmann::json& options, const std::string& command) {
  if (!known_kind(kind)) throw CommandError("unknown menu item kind: " + kind);
  const nlohmann::json given = options.is_object() ? options : nlohmann::json::object();
  Item item;
  item.kind = kind;
  const std::uint32_t rid = next_rid_++;
  item.id = text_of(given, "id", "menu-item-" + std::to_string(rid));
  item.text = text_of(given, "text");
  if (given.contains("enabled") && given["enabled"].is_boolean()) item.enabled = given["enabled"];
  // Check items get a value even when none is given; on other kinds the optional stays empty,
  // which is how run tells that an item has no checked state.
  if (kind == "Check") item.checked = given.contains("checked") && given["checked"].is_boolean() && given["checked"];
  if (given.contains("accelerator") && given["accelerator"].is_string()) item.accelerator = given["accelerator"];
  item.has_icon = given.contains("icon") && !given["icon"].is_null();
  if (kind == "Predefined") {
    // With no item given this passes null, which predefined_name turns into "Separator"; an empty
    // text then takes the same name.
    item.predefined = predefined_name(given.contains("item") ? given["item"] : nlohmann::json());
    if (item.text.empty()) item.text = item.predefined;
  }
  items_.emplace(rid, item);
  if (given.contains("items")) {
    if (!holds_items(kind)) throw CommandError("a " + kind + " holds no items");
    if (!given["items"].is_array())
      throw CommandError("invalid args `items` for command `" + command + "`: expected a sequence");
    std::vector<std::uint32_t> children;
    for (const auto& reference : given["items"]) children.push_back(resolve_child(reference, command));
    // The map holds a copy of item, so the children must go into the stored record, not the local
    // one.
    items_.at(rid).items = std::move(children);
  }
  return rid;
}

// An item reference: [rid, kind] of an existing item, or an inline description.
std::uint32_t MenuService::resolve_child(const nlohmann::json& reference, const std::string& command) {
  std::uint32_t rid = 0;
  if (reference.is_object()) {
    rid = create(kind_of_options(reference), reference, command);
  } else if (reference.is_array() && reference.size() == 2 && reference[0].is_number_unsigned() &&
             reference[1].is_string()) {
    rid = reference[0].get<std::uint32_t>();
    auto it = items_.find(rid);
    if (it == items_.end()) throw CommandError("no menu item with handle " + std::to_string(rid));
    if (it->second.kind != reference[1].get<std::string>()) {
      throw CommandError("the menu item " + std::to_string(rid) + " is a " + it->second.kind + ", not a " +
                         reference[1].get<std::string>());
    }
  } else {
    throw CommandError("invalid args `items` for command `" + command + "`: expected [rid, kind] or an item");
  }
  // Runs after both accepted branches, so it covers inline descriptions with kind "Menu" as well
  // as existing handles.
  if (items_.at(rid).kind == "Menu") throw CommandError("a Menu cannot be placed inside another menu; use a Submenu");
  return rid;
}

std::vector<std::uint32_t> MenuService::children_of_args(const framework::ServiceCall& call) {
  const auto& given = call.arguments().value("items");
  // The first element tells one [rid, kind] pair from a list of two references: [3, "Check"]
  // starts with a number, [[3, "Check"], [4, "Icon"]] with an array.
  const bool single = given.is_object() || (given.is_array() && given.size() == 2 && given[0].is_number());
  std::vector<std::uint32_t> children;
  if (single) {
    children.push_back(resolve_child(given, call.key()));
  } else if (given.is_array()) {
    for (const auto& reference : given) children.push_back(resolve_child(reference, call.key()));
  } else {
    throw CommandError("invalid args `items` for command `" + call.key() + "`: expected a sequence");
  }
  return children;
}

MenuService::Item& MenuService::item_of(const framework::ServiceCall& call) {
  const auto args = call.arguments();
  const auto rid = args.integer("rid");
  // The range check comes before the cast, which would otherwise wrap 4294967297 to 1 and find a
  // different item.
  auto it = rid > 0 && rid <= UINT32_MAX ? items_.find(static_cast<std::uint32_t>(rid)) : items_.end();
  if (it == items_.end()) throw CommandError("no menu item with handle " + std::to_string(rid));
  if (auto kind = args.optional_string("kind"); kind && *kind != it->second.kind) {
    throw CommandError("the menu item " + std::to_string(rid) + " is a " + it->second.kind + ", not a " + *kind);
  }
  return it->second;
}

MenuService::Item& MenuService::container_of(const framework::ServiceCall& call) {
  Item& item = item_of(call);
  if (!holds_items(item.kind)) throw CommandError("a " + item.kind + " holds no items");
  return item;
}

// Depth-first search that counts the container itself as a match. It keeps no record of visited
// items, so a cycle among the children would make it recurse without end.
bool MenuService::contains(std::uint32_t container, std::uint32_t wanted) const {
  if (container == wanted) return true;
  for (std::uint32_t child : items_.at(container).items) {
    if (contains(child, wanted)) return true;
  }
  return false;
}

nlohmann::json MenuService::describe(std::uint32_t rid) const {
  const Item& item = items_.at(rid);
  return nlohmann::json::array({rid, item.id, item.kind});
}

// Looks at all direct children before going deeper, so a direct child wins over a nested item with
// the same id; below that, the first branch with a match wins. The menu's own id is not compared,
// and ids given by the page are not checked for duplicates.
std::optional<std::uint32_t> MenuService::find_by_id(const Item& menu, const std::string& id) const {
  for (std::uint32_t child : menu.items) {
    if (items_.at(child).id == id) return child;
  }
  for (std::uint32_t child : menu.items) {
    if (auto found = find_by_id(items_.at(child), id)) return found;
  }
  return std::nullopt;
}

nlohmann::json MenuService::run(const framework::ServiceCall& call) {
  std::lock_guard lock(mutex_);
  const std::string& op = call.operation;
  const auto args = call.arguments();

  if (op == "new" || op == "create_default") {
    const std::string kind = op == "new" ? args.string("kind") : "Menu";
    const nlohmann::json options =
        call.args.is_object() && call.args.contains("options") ? call.args["options"] : nlohmann::json();
    const std::uint32_t rid = create(kind, options, call.key());
    return nlohmann::json::array({rid, items_.at(rid).id});
  }

  if (op == "append" || op == "prepend" || op == "insert") {
    const std::uint32_t target = static_cast<std::uint32_t>(args.integer("rid"));
    Item& menu = container_of(call);
    std::size_t position = op == "prepend" ? 0 : menu.items.size();
    if (op == "insert") {
      const auto at = args.integer("position");
      if (at < 0) throw CommandError("invalid args `position` for command `" + call.key() + "`: must not be negative");
      // A position past the end appends: 10 in a menu of three becomes 3.
      position = std::min<std::size_t>(static_cast<std::size_t>(at), menu.items.size());
    }
    // position stays valid across this call, because resolving children may create items but does
    // not change this menu's list.
    const auto children = children_of_args(call);
    for (std::uint32_t child : children) {
      // Inline children need the check too, since one may hold a reference to target deep inside.
      // All children are checked before the list changes, so a refused call leaves the list as it
      // was.
      if (contains(child, target)) throw CommandError("a menu cannot contain itself");
    }
    auto& list = items_.at(target).items;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), children.begin(), children.end());
    return nullptr;
  }
  if (op == "remove") {
    Item& menu = container_of(call);
    const auto& reference = args.value("item");
    if (!reference.is_array() || reference.size() != 2 || !reference[0].is_number_unsigned()) {
      throw CommandError("invalid args `item` for command `" + call.key() + "`: expected [rid, kind]");
    }
    const auto rid = reference[0].get<std::uint32_t>();
    // Insertion accepts duplicates and only the first match goes: removing 4 from [4, 7, 4] leaves
    // [7, 4]. The item itself stays in items_ and can be added again by its rid.
    auto it = std::find(menu.items.begin(), menu.items.end(), rid);
    if (it == menu.items.end()) throw CommandError("the menu item " + std::to_string(rid) + " is not in this menu");
    menu.items.erase(it);
    return nullptr;
  }
  if (op == "remove_at") {
    Item& menu = container_of(call);
    const auto at = args.integer("position");
    if (at < 0 || static_cast<std::uint64_t>(at) >= menu.items.size()) return nullptr;
    // Read before the erase; describe still works afterwards because the item stays in the map.
    const std::uint32_t rid = menu.items[static_cast<std::size_t>(at)];
    menu.items.erase(menu.items.begin() + at);
    return describe(rid);
  }
  if (op == "items") {
    nlohmann::json out = nlohmann::json::array();
    for (std::uint32_t child : container_of(call).items) out.push_back(describe(child));
    return out;
  }
  if (op == "get") {
    const std::string id = args.string("id");
    auto found = find_by_id(container_of(call), id);
    return found ? describe(*found) : nlohmann::json(nullptr);
  }

  // From here on every operation needs an existing item, so an unknown rid is reported before an
  // unsupported or unknown operation.
  Item& item = item_of(call);
  if (op == "text") return item.text;
  if (op == "set_text") {
    item.text = args.string("text");
    return nullptr;
  }
  if (op == "is_enabled") return item.enabled;
  if (op == "set_enabled") {
    item.enabled = args.boolean("enabled");
    return nullptr;
  }
  if (op == "is_checked" || op == "set_checked") {
    if (!item.checked) throw CommandError("a " + item.kind + " has no checked state");
    if (op == "is_checked") return *item.checked;
    item.checked = args.boolean("checked");
    return nullptr;
  }
  if (op == "set_accelerator") {
    item.accelerator = args.optional_string("accelerator");
    return nullptr;
  }
  if (op == "set_icon") {
    item.has_icon = call.args.is_object() && call.args.contains("icon") && !call.args["icon"].is_null();
    return nullptr;
  }
  // Showing a menu: there is no native menu on this desktop.
  if (op == "popup") throw CommandError(kMenuPopupUnsupported);
  if (op == "set_as_app_menu" || op == "set_as_window_menu") throw CommandError(kMenuBarUnsupported);
  // Menus of the macOS application object: nothing to do anywhere else.
  if (op == "set_as_help_menu_for_nsapp" || op == "set_as_windows_menu_for_nsapp") return nullptr;
  throw framework::unknown_operation(call);
}

}  // namespace vornhal::services
