/*
 * Keeps JSON objects in memory and mirrors them to files below one folder. A call enters through
 * handle, which turns exceptions into rejections, and run does the work under one mutex that
 * guards both maps and the stores. Loading a file hands out a number, and later operations find
 * the store by that number. Changes reach the disk at once when the store saves automatically,
 * otherwise on an explicit save.
 */
#include "store_service.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include <glib.h>

#include "framework/app.h"

namespace vornhal::services {
namespace fs = std::filesystem;
using framework::CommandError;

void StoreService::init(framework::App& app) {
  // A folder given to the constructor wins; only an empty one is replaced by the per-user default.
  if (folder_.empty()) {
    std::string identifier = app.config().identity.identifier;
    if (identifier.empty()) identifier = "com.vornhal.desktop";
    folder_ = fs::path(g_get_user_data_dir()) / identifier;
  }
}

void StoreService::handle(framework::ServiceCall& call, framework::Responder responder) {
  try {
    responder.resolve(run(call));
  } catch (const std::exception& error) {
    responder.reject(error.what());
  }
}

// Store names are plain relative file names inside the folder; anything that
// would leave it ("..", absolute paths) is refused.
fs::path StoreService::file_for(const std::string& name) const {
  const fs::path relative(name);
  if (name.empty() || relative.is_absolute()) throw CommandError("invalid store path: " + name);
  // Compared part by part, so "sub/a..b.json" passes while "sub/../a.json" is refused.
  for (const auto& part : relative) {
    if (part == ".." || part == ".") throw CommandError("invalid store path: " + name);
  }
  return folder_ / relative;
}

void StoreService::load_file(Store& store) {
  // Defaults go in first and the file's keys overwrite them: defaults {a:1, b:2} with a file {b:3}
  // give {a:1, b:3}.
  store.entries = store.defaults;
  std::ifstream in(store.file, std::ios::binary);
  if (!in) return;  // a store that was never saved starts from its defaults
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // With exceptions turned off, malformed text gives a discarded value, which is not an object;
  // broken JSON, an empty file and a top-level array therefore share the error below.
  auto parsed = nlohmann::json::parse(text, nullptr, false);
  if (!parsed.is_object()) throw CommandError("the store file " + store.file.string() + " is not a JSON object");
  for (auto& [key, value] : parsed.items()) store.entries[key] = value;
}

// Written to a temporary file first, so a failed write never leaves half a store.
void StoreService::save_file(const Store& store) {
  std::error_code error;
  // The result is not checked here: if the folder is missing, opening the temporary file fails and
  // that is reported instead.
  fs::create_directories(store.file.parent_path(), error);
  const fs::path temporary = store.file.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // Invalid UTF-8 inside strings is written as the replacement character; the default handler
    // would throw and abort the save.
    out << store.entries.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!out) throw CommandError("failed to save the store " + store.file.string() + ": " + std::strerror(errno));
  }
  // The temporary file lies in the same folder, so the rename stays on one file system and
  // replaces an existing store in a single step.
  fs::rename(temporary, store.file, error);
  if (error) throw CommandError("failed to save the store " + store.file.string() + ": " + error.message());
}

std::shared_ptr<StoreService::Store> StoreService::store_of(const framework::ServiceCall& call) {
  const auto rid = call.arguments().integer("rid");
  auto it = rid > 0 ? handles_.find(static_cast<std::uint32_t>(rid)) : handles_.end();
  if (it == handles_.end()) throw CommandError("no store with handle " + std::to_string(rid));
  return it->second;
}

nlohmann::json StoreService::load(const framework::ServiceCall& call) {
  const fs::path file = file_for(call.arguments().string("path"));
  // Loading a file again returns the existing handle: its entries in memory are kept and the new
  // call's options are ignored.
  if (auto it = handle_by_file_.find(file); it != handle_by_file_.end()) return it->second;
  auto store = std::make_shared<Store>();
  store->file = file;
  const auto& options = call.args.contains("options") ? call.args["options"] : nlohmann::json();
  if (options.is_object()) {
    if (options.contains("defaults") && options["defaults"].is_object()) store->defaults = options["defaults"];
    if (options.contains("autoSave") && options["autoSave"].is_boolean()) store->auto_save = options["autoSave"];
  }
  load_file(*store);
  // Registered only after load_file succeeded, so a failed load leaves no handle behind and can be
  // tried again. Numbering starts at 1, which matches store_of refusing zero and negative numbers.
  const std::uint32_t id = next_handle_++;
  handles_[id] = store;
  handle_by_file_[file] = id;
  return id;
}

nlohmann::json StoreService::run(const framework::ServiceCall& call) {
  // Held for the whole operation, disk access included; load and store_of rely on it and do not
  // lock themselves.
  std::lock_guard lock(mutex_);
  const std::string& op = call.operation;
  const auto args = call.arguments();
  if (op == "load") return load(call);
  if (op == "get_store") {
    auto it = handle_by_file_.find(file_for(args.string("path")));
    return it == handle_by_file_.end() ? nlohmann::json(nullptr) : nlohmann::json(it->second);
  }
  auto store = store_of(call);
  auto& entries = store->entries;
  bool changed = false;
  nlohmann::json result = nullptr;
  if (op == "get") {
    const std::string key = args.string("key");
    auto it = entries.find(key);
    // The flag tells a stored null, [null, true], from a missing key, [null, false].
    result = it == entries.end() ? nlohmann::json::array({nullptr, false}) : nlohmann::json::array({*it, true});
  } else if (op == "set") {
    entries[args.string("key")] = args.value("value");
    changed = true;
  } else if (op == "has") {
    result = entries.contains(args.string("key"));
  } else if (op == "delete") {
    result = entries.erase(args.string("key")) > 0;
    // Deleting a key that is not there changes nothing and so causes no save.
    changed = result.get<bool>();
  } else if (op == "clear") {
    entries = nlohmann::json::object();
    changed = true;
  } else if (op == "reset") {
    entries = store->defaults;
    changed = true;
  } else if (op == "keys" || op == "values" || op == "entries") {
    result = nlohmann::json::array();
    // Objects are kept sorted by key, so keys, values and entries come back in matching order.
    for (auto& [key, value] : entries.items()) {
      if (op == "keys") result.push_back(key);
      if (op == "values") result.push_back(value);
      if (op == "entries") result.push_back(nlohmann::json::array({key, value}));
    }
  } else if (op == "length") {
    result = entries.size();
  } else if (op == "reload") {
    load_file(*store);
  } else if (op == "save") {
    save_file(*store);
  } else {
    throw framework::unknown_operation(call);
  }
  // Runs before the result is returned, so a failed automatic save rejects the call. A reload does
  // not set the flag and is not written back.
  if (changed && store->auto_save) save_file(*store);
  return result;
}

}  // namespace vornhal::services
