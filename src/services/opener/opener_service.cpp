/*
 * Opens addresses and files with the desktop's default programs and shows files in the file
 * manager. handle checks the arguments and, for open_url and open_path, the call's scopes before
 * it passes a URI to launch_; reveal goes to the file manager over the session bus and uses
 * launch_ only as a fallback. A refusal is thrown, so the final resolve is reached only on
 * success.
 */
#include "opener_service.h"

#include "services/common/page_scripts.h"

#include <gio/gio.h>

#include "link_interception_script.h"
#include "services/common/desktop_launch.h"

namespace vornhal::services {
namespace {

void refuse_named_program(const framework::ServiceCall& call) {
  // An explicit null counts the same as leaving the key out.
  if (call.args.is_object() && call.args.contains("with") && !call.args["with"].is_null()) {
    throw framework::CommandError("opening with a named program is not allowed");
  }
}

// Asks the file manager to show the items selected; falls back to opening the
// folder that holds the first one.
void show_items(const std::vector<std::filesystem::path>& items, OpenerService::Launcher launch) {
  // One error variable serves both calls: if the first sets it, bus is null and the second is
  // skipped, so it is never set twice.
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (bus) {
    GVariantBuilder uris;
    g_variant_builder_init(&uris, G_VARIANT_TYPE("as"));
    for (const auto& item : items) g_variant_builder_add(&uris, "s", file_uri(item).c_str());
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
        "ShowItems", g_variant_new("(ass)", &uris, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, 3000, nullptr, &error);
    g_object_unref(bus);
    if (reply) {
      g_variant_unref(reply);
      return;
    }
  }
  if (error) g_error_free(error);
  // front() needs a non-empty list, which reveal makes sure of before it calls.
  launch(file_uri(items.front().parent_path()));
}

}  // namespace

// A null launcher selects the default handler.
OpenerService::OpenerService(Launcher launcher) : launch_(launcher ? launcher : &open_with_default_handler) {}

std::vector<std::string> OpenerService::page_scripts() const {
  return {std::string(page_scripts::opener), link_interception_script()};
}

void OpenerService::handle(framework::ServiceCall& call, framework::Responder responder) {
  const auto args = call.arguments();
  if (call.operation == "open_url") {
    const std::string url = args.string("url");
    refuse_named_program(call);
    if (!call.scopes.allows_url(url)) throw framework::CommandError("Not allowed to open url " + url);
    launch_(url);
  } else if (call.operation == "open_path") {
    const auto path = path_argument(args.string("path"));
    refuse_named_program(call);
    // Scope is checked before existence, so a path outside the scopes gets the same error whether
    // or not the file exists.
    if (!call.scopes.allows_path(path)) throw framework::CommandError("Not allowed to open path " + path.string());
    if (!std::filesystem::exists(path)) throw framework::CommandError("no such file: " + path.string());
    launch_(file_uri(path));
  } else if (call.operation == "reveal_item_in_dir") {
    reveal(call.args);
  } else {
    throw framework::unknown_operation(call);
  }
  responder.resolve(nullptr);
}

// Takes a list under paths, or a single path under path when paths is missing or not a list. Every
// item must exist before anything is shown, so one missing file stops the whole request.
void OpenerService::reveal(const nlohmann::json& args) {
  std::vector<std::filesystem::path> items;
  const nlohmann::json* list = args.is_object() && args.contains("paths") ? &args["paths"] : nullptr;
  if (list && list->is_array()) {
    for (const auto& entry : *list) {
      if (!entry.is_string())
        throw framework::CommandError(
            "invalid args `paths` for command `plugin:opener|reveal_item_in_dir`: expected a list of paths");
      items.push_back(path_argument(entry.get<std::string>()));
    }
  } else {
    items.push_back(path_argument(framework::arg_string("plugin:opener|reveal_item_in_dir", args, "path")));
  }
  if (items.empty()) throw framework::CommandError("no item to reveal");
  for (const auto& item : items) {
    if (!std::filesystem::exists(item)) throw framework::CommandError("no such file: " + item.string());
  }
  show_items(items, launch_);
}

}  // namespace vornhal::services
