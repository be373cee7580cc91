// Scopes that bound what a granted operation may touch.
//
// A scope holds `allow` and `deny` lists of JSON entries: {"path": <pattern>} for
// file paths, {"url": <pattern>} for addresses. Path patterns may start with a
// variable: "$TEMP" (the user's temporary directory) or "$PICKED" (a path the user
// picked in a dialog during this run). In paths "*" and "?" stay within one path
// level and "**" spans any number of levels; in URL patterns "*" matches anything.
// Paths are canonicalised ("..", symbolic links) before they are matched.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/security/picked_paths.h"

namespace vornhal::framework {

struct Scope {
  std::vector<nlohmann::json> allow;
  std::vector<nlohmann::json> deny;
};

struct ScopeEnvironment {
  std::filesystem::path temp_dir;  // canonical
  PickedPaths picked;

  // The canonical temporary directory of this process ($TMPDIR or /tmp).
  static std::filesystem::path system_temp_dir();
};

// Canonical absolute form for matching: an existing path fully resolved; a path
// that does not exist yet by its resolved parent plus its file name. nullopt for a
// relative path, a missing parent, or a final "." / ".." / empty name.
std::optional<std::filesystem::path> canonicalize_for_scope(const std::filesystem::path& path);

// Glob match of a whole text. In path mode "*" and "?" do not cross "/".
bool glob_match(std::string_view pattern, std::string_view text, bool path_mode);

// Does a canonical path match one path pattern ("$TEMP/*", "$PICKED", "**", ...)?
bool path_pattern_matches(std::string_view pattern, const std::string& canonical, const ScopeEnvironment& env);

// Does an address match one URL pattern ("https://*")? The scheme compares without case.
bool url_pattern_matches(std::string_view pattern, std::string_view url);

// The scopes that apply to one allowed call: those of its matching grants plus the
// service's global scope. A path or URL passes when an `allow` entry of any of them
// matches and no `deny` entry does.
struct ResolvedScopes {
  std::vector<const Scope*> command;
  const Scope* global = nullptr;
  const ScopeEnvironment* env = nullptr;

  bool allows_path(const std::filesystem::path& path) const;
  bool allows_url(std::string_view url) const;
  bool empty() const { return command.empty() && global == nullptr; }
};

}  // namespace vornhal::framework
