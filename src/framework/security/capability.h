// Capabilities: which "plugin:<service>|<operation>" keys a window may call, and
// the scopes that bound them; and the authority that checks each call.
//
// Capability file format (config/capabilities/*.json):
//   {
//     "identifier": "main-capability",
//     "windows": ["main"],            // window label patterns
//     "local": true,                  // pages of the local asset origin only
//     "grants": [                     // in order; each operation gets one grant per group
//       {"service": "app", "operations": ["name", "version"]},
//       {"service": "fs", "operations": ["read_file"], "scope": 1}
//     ],
//     "scopes": {"1": {"allow": [{"path": "$TEMP/**"}], "deny": []}},
//     "globalScopes": {"fs": {"allow": [{"path": "$TEMP/*"}], "deny": []}}
//   }
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/security/scope.h"

namespace vornhal::framework {

struct CommandGrant {
  bool local_only = true;
  std::vector<std::string> windows;   // label patterns
  std::vector<std::string> webviews;  // unused: always empty
  std::optional<std::uint32_t> scope_id;
};

struct ResolvedCapability {
  std::string identifier;
  std::map<std::string, std::vector<CommandGrant>> commands;  // key -> grants, byte order
  std::map<std::uint32_t, Scope> command_scopes;
  std::map<std::string, Scope> global_scopes;  // service name -> scope

  std::size_t grant_count() const;
};

// Resolves one capability file; throws std::invalid_argument with a clear message
// on a malformed file (unknown scope id, bad key text, wrong types).
ResolvedCapability resolve_capability_file(const nlohmann::json& file);

// Round trip of the resolved form (how the build embeds it).
nlohmann::json resolved_capability_to_json(const ResolvedCapability& capability);
ResolvedCapability resolved_capability_from_json(const nlohmann::json& json);

// "plugin:" + service + "|" + operation; nullopt when the name has no such shape.
struct PluginKey {
  std::string_view service;
  std::string_view operation;
};
std::optional<PluginKey> parse_plugin_key(std::string_view command);

class PermissionAuthority {
 public:
  PermissionAuthority() = default;
  explicit PermissionAuthority(std::vector<ResolvedCapability> capabilities);

  // The scopes of the matching grants when the call is allowed; nullopt when refused.
  std::optional<ResolvedScopes> check(std::string_view key, std::string_view window_label, bool local_origin,
                                      const ScopeEnvironment* env) const;

  std::size_t key_count() const;
  std::size_t grant_count() const;
  const std::vector<ResolvedCapability>& capabilities() const { return capabilities_; }

 private:
  std::vector<ResolvedCapability> capabilities_;
};

}  // namespace vornhal::framework
