/*
 * Answers page requests about folders and path text. well_known_directory maps a name to a folder,
 * using environment variables with defaults below the home folder, and handle adds operations that
 * join, split and normalise paths. Paths are combined and normalised as text, so a result need not
 * exist and symbolic links in it stay unresolved. init must run before resolve_directory, which
 * reads the identifier through app_.
 */
#include "framework/builtin_services/path_service.h"

#include <unistd.h>

#include <cstdlib>

#include "framework/app.h"

namespace vornhal::framework::builtin_services {
namespace fs = std::filesystem;
namespace {

fs::path env_or(const char* name, const fs::path& fallback) {
  const char* value = std::getenv(name);
  // Empty and relative values count as unset, so the result is absolute as long as the fallback
  // is.
  if (value && *value && fs::path(value).is_absolute()) return value;
  return fallback;
}

fs::path home_dir() { return env_or("HOME", "/"); }

fs::path executable_dir() {
  std::error_code ec;
  // The error_code overload reports a failed read through ec instead of throwing, which lets the
  // current directory stand in.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

std::vector<std::string> path_list(const CommandArgs& args) {
  std::vector<std::string> out;
  for (const auto& p : args.array("paths")) {
    if (!p.is_string()) throw CommandError("invalid args `paths` for command `" + args.command() + "`: expected texts");
    out.push_back(p.get<std::string>());
  }
  return out;
}

}  // namespace

std::optional<fs::path> well_known_directory(const std::string& d, const std::string& identifier) {
  const fs::path home = home_dir();
  const fs::path config = env_or("XDG_CONFIG_HOME", home / ".config");
  const fs::path data = env_or("XDG_DATA_HOME", home / ".local/share");
  const fs::path cache = env_or("XDG_CACHE_HOME", home / ".cache");
  if (d == "temp") return ScopeEnvironment::system_temp_dir();
  if (d == "home") return home;
  if (d == "config") return config;
  if (d == "data" || d == "localData") return data;
  if (d == "cache") return cache;
  if (d == "runtime") {
    // There is no fallback here: unset or empty gives nullopt, which resolve_directory reports as
    // an unknown directory.
    const char* value = std::getenv("XDG_RUNTIME_DIR");
    if (!value || !*value) return std::nullopt;
    return fs::path(value);
  }
  if (d == "executable" || d == "resource") return executable_dir();
  if (d == "appConfig") return config / identifier;
  if (d == "appData" || d == "appLocalData") return data / identifier;
  if (d == "appCache") return cache / identifier;
  // With HOME=/home/u, no XDG variables set and the identifier "org.demo", this is
  // /home/u/.local/share/org.demo/logs.
  if (d == "appLog") return data / identifier / "logs";
  if (d == "desktop") return home / "Desktop";
  if (d == "document") return home / "Documents";
  if (d == "download") return home / "Downloads";
  if (d == "picture") return home / "Pictures";
  if (d == "audio") return home / "Music";
  if (d == "video") return home / "Videos";
  if (d == "public") return home / "Public";
  if (d == "template") return home / "Templates";
  return std::nullopt;
}

void PathService::init(App& app) { app_ = &app; }

void PathService::handle(ServiceCall& call, Responder responder) {
  const CommandArgs args = call.arguments();
  const std::string& op = call.operation;
  if (op == "resolve_directory") {
    const std::string directory = args.string("directory");
    auto base = well_known_directory(directory, app_->config().identity.identifier);
    if (!base) throw CommandError("unknown directory: " + directory);
    if (auto sub = args.optional_string("path"); sub && !sub->empty()) {
      const fs::path rel(*sub);
      // Appending an absolute path with /= would replace the base instead of extending it.
      if (rel.is_absolute()) throw CommandError("the path must be relative to the directory");
      *base /= rel;
    }
    return responder.resolve(base->lexically_normal().string());
  }
  if (op == "join") {
    fs::path joined;
    // "a", "b", "../c" give "a/c". An absolute part drops what came before it, and an empty list
    // gives an empty text.
    for (const auto& p : path_list(args)) joined /= p;
    return responder.resolve(joined.lexically_normal().string());
  }
  if (op == "resolve") {
    fs::path resolved = fs::current_path();
    for (const auto& p : path_list(args)) resolved /= p;  // an absolute part restarts
    return responder.resolve(resolved.lexically_normal().string());
  }
  if (op == "normalize") {
    const std::string p = args.string("path");
    return responder.resolve(p.empty() ? std::string(".") : fs::path(p).lexically_normal().string());
  }
  if (op == "dirname") {
    fs::path p(args.string("path"));
    // A trailing slash means an empty last name, so it is dropped first: "/a/b/" becomes "/a/b"
    // and answers "/a". The root has no relative part and is left to the next check.
    if (p.has_filename() == false && p.has_relative_path()) p = p.parent_path();
    // The root counts as its own parent, hence the separate comparison.
    if (!p.has_parent_path() || p == p.root_path()) throw CommandError("path has no parent");
    return responder.resolve(p.parent_path().string());
  }
  if (op == "extname") {
    const fs::path p(args.string("path"));
    const std::string ext = p.extension().string();
    // Rejects "name.", whose extension is just the dot, as well as ".profile", which has none.
    if (ext.size() < 2) throw CommandError("path has no extension");
    return responder.resolve(ext.substr(1));
  }
  if (op == "basename") {
    fs::path p(args.string("path"));
    if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
    std::string base = p.filename().string();
    // ext is compared literally, dot included: ".txt" turns "a.txt" into "a". A name equal to ext
    // is kept whole rather than stripped to nothing.
    if (auto ext = args.optional_string("ext"); ext && base.size() > ext->size() && base.ends_with(*ext))
      base.resize(base.size() - ext->size());
    return responder.resolve(base);
  }
  if (op == "is_absolute") return responder.resolve(fs::path(args.string("path")).is_absolute());
  throw unknown_operation(call);
}

}  // namespace vornhal::framework::builtin_services
