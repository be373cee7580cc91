/*
 * Carries an update from manifest to running installer. A check that finds a newer release stores
 * its address and signature under a new id; download looks that id up, fetches and verifies the
 * bytes and stores them in the entry; install takes them out, writes them and starts the result.
 * The mutex guards the id counter and the map of entries, and is held only for short accesses, not
 * during network or disk work.
 */
#include "updater_core.h"

#include <utility>

#include "framework/dispatch/command_args.h"
#include "installer_file.h"
#include "release_version.h"
#include "utf8_lossy.h"

namespace vornhal::update {
namespace {

using framework::text_option;

}  // namespace

// Endpoints and pubkey are required, but a missing `windows`, or one that is not an object, is
// ignored and leaves install_mode empty, which means no installer arguments.
UpdaterSettings UpdaterSettings::from_json(const nlohmann::json& settings) {
  UpdaterSettings out;
  if (!settings.is_object()) throw UpdaterError("updater settings must be an object");
  auto endpoints = settings.find("endpoints");
  if (endpoints == settings.end() || !endpoints->is_array() || endpoints->empty()) {
    throw UpdaterError("updater settings: `endpoints` must be a non-empty list of addresses");
  }
  for (const auto& e : *endpoints) {
    if (!e.is_string()) throw UpdaterError("updater settings: every endpoint must be a text");
    out.endpoints.push_back(e.get<std::string>());
  }
  auto pubkey = settings.find("pubkey");
  if (pubkey == settings.end() || !pubkey->is_string()) throw UpdaterError("updater settings: `pubkey` must be a text");
  out.pubkey = pubkey->get<std::string>();
  if (auto windows = settings.find("windows"); windows != settings.end() && windows->is_object()) {
    out.install_mode = text_option(*windows, "installMode");
  }
  return out;
}

std::string installer_file_name(const std::string& url, const std::string& version) {
  std::string path = url.substr(0, url.find_first_of("?#"));
  std::string segment = path.substr(path.find_last_of('/') + 1);
  std::string name = sanitize_installer_filename(segment);
  if (name.empty() || name == "." || name == "..")
    name = sanitize_installer_filename("vornhal-" + version + "-installer");
  return name;
}

UpdaterCore::UpdaterCore(UpdaterSettings settings, UpdaterEnvironment environment)
    : settings_(std::move(settings)), environment_(std::move(environment)) {}

// Tries the endpoints in their configured order and returns the first answer that is a JSON
// object. A failed fetch, bad JSON or another JSON type moves on to the next one, and only the
// last failure reaches the final message. The object's fields are not examined here, so a bad
// `version` makes check fail without trying further endpoints.
nlohmann::json UpdaterCore::fetch_manifest() {
  std::string last_error = "no endpoint configured";
  HttpGetOptions options;
  options.headers = {{"accept", "application/json"}, {"cache-control", "no-cache"}, {"pragma", "no-cache"}};
  for (const auto& endpoint : settings_.endpoints) {
    try {
      auto manifest = nlohmann::json::parse(utf8_lossy(fetch_body(endpoint, options)));
      if (!manifest.is_object()) {
        last_error = "the update manifest is not a JSON object";
        continue;
      }
      return manifest;
    } catch (const UpdaterError& e) {
      last_error = e.what();
    } catch (const nlohmann::json::exception& e) {
      last_error = std::string("the update manifest is not valid JSON: ") + e.what();
    }
  }
  throw UpdaterError("could not fetch a valid update manifest: " + last_error);
}

nlohmann::json UpdaterCore::check() {
  auto current = parse_release_version(environment_.current_version);
  if (!current) throw UpdaterError("invalid current version " + environment_.current_version);

  nlohmann::json manifest = fetch_manifest();
  const std::string version_text = text_option(manifest, "version");
  auto version = parse_release_version(version_text);
  if (!version) throw UpdaterError("the update manifest has no valid `version`");
  // Equal or older means no update: with 1.2.0 running, a manifest offering 1.2.0-rc.1 or 1.2.0+5
  // gives null.
  if (compare_release_versions(*version, *current) <= 0) return nullptr;

  auto platforms = manifest.find("platforms");
  if (platforms == manifest.end() || !platforms->is_object() || !platforms->contains(environment_.target)) {
    throw UpdaterError("the platform " + environment_.target + " was not found in the update manifest");
  }
  const auto& entry = (*platforms)[environment_.target];
  PendingUpdate update;
  update.version = version_text;
  update.url = entry.is_object() ? text_option(entry, "url") : std::string();
  update.signature = entry.is_object() ? text_option(entry, "signature") : std::string();
  if (update.url.empty()) throw UpdaterError("the platform entry has no `url`");
  if (update.signature.empty()) throw UpdaterError("the platform entry has no `signature`");

  std::uint32_t rid;
  {
    std::lock_guard lock(mutex_);
    // Every check that gets this far adds a fresh entry, so ids handed out earlier stay usable.
    rid = next_rid_++;
    updates_[rid] = update;
  }
  nlohmann::json date = manifest.contains("pub_date") ? manifest["pub_date"] : nlohmann::json(nullptr);
  nlohmann::json body = manifest.contains("notes") ? manifest["notes"] : nlohmann::json(nullptr);
  return {{"rid", rid},
          {"currentVersion", environment_.current_version},
          {"version", version_text},
          {"date", date},
          {"body", body},
          {"rawJson", manifest}};
}

// Returns a copy, so the caller can work through a long download without holding the lock or a
// reference into the map.
UpdaterCore::PendingUpdate UpdaterCore::pending(std::uint32_t rid) {
  std::lock_guard lock(mutex_);
  auto it = updates_.find(rid);
  if (it == updates_.end()) throw UpdaterError("no update with id " + std::to_string(rid));
  return it->second;
}

void UpdaterCore::download(std::uint32_t rid, const UpdateEventSink& on_event) {
  PendingUpdate update = pending(rid);
  auto emit = [&](nlohmann::json event) {
    // The sink may be empty when the caller wants no events, and calling an empty std::function
    // would throw.
    if (on_event) on_event(event);
  };

  HttpGetOptions options;
  options.headers = {{"accept", "application/octet-stream"}};
  options.on_start = [&](std::optional<std::uint64_t> length) {
    emit({{"event", "Started"}, {"data", {{"contentLength", length ? nlohmann::json(*length) : nlohmann::json()}}}});
  };
  options.on_chunk = [&](std::size_t chunk) { emit({{"event", "Progress"}, {"data", {{"chunkLength", chunk}}}}); };

  std::string installer = fetch_body(update.url, options);
  // Finished means the bytes have arrived, not that they are accepted: verification comes next and
  // can still fail the download.
  emit({{"event", "Finished"}});

  verify_installer(settings_.pubkey, update.signature, installer);
  std::lock_guard lock(mutex_);
  // Reached only after verify_installer returned, which is what lets install trust a filled
  // verified_installer. The entry still exists, since nothing erases from the map.
  updates_[rid].verified_installer = std::move(installer);
}

std::vector<std::string> UpdaterCore::installer_arguments() const {
  if (settings_.install_mode == "quiet") return {"/S"};
  return {};
}

std::filesystem::path UpdaterCore::install(std::uint32_t rid) {
  std::string installer;
  std::string name;
  {
    std::lock_guard lock(mutex_);
    auto it = updates_.find(rid);
    if (it == updates_.end()) throw UpdaterError("no update with id " + std::to_string(rid));
    if (!it->second.verified_installer) throw UpdaterError("the update has not been downloaded");
    installer = std::move(*it->second.verified_installer);
    // Moving the string out leaves the optional engaged, so it is reset explicitly. A second
    // install of this id then reports that nothing has been downloaded instead of writing a
    // moved-from string.
    it->second.verified_installer.reset();
    name = installer_file_name(it->second.url, it->second.version);
  }
  const auto target = environment_.temp_dir / name;
  try {
    write_and_start_installer(target, installer, installer_arguments());
  } catch (const UpdaterError&) {
    // Keep the verified bytes so that install can be asked again.
    std::lock_guard lock(mutex_);
    // The lock was released during the write, so another download of the same id may have stored
    // bytes meanwhile; those are kept.
    if (auto it = updates_.find(rid); it != updates_.end() && !it->second.verified_installer) {
      it->second.verified_installer = std::move(installer);
    }
    throw;
  }
  return target;
}

std::filesystem::path UpdaterCore::download_and_install(std::uint32_t rid, const UpdateEventSink& on_event) {
  download(rid, on_event);
  return install(rid);
}

}  // namespace vornhal::update
