/*
 * Turns capability JSON into grants keyed by command and decides whether a window may call a given
 * key. resolve_capability_file checks the file format and expands each group into one grant per
 * operation, while the pair of JSON functions below it writes and reads that resolved form.
 * PermissionAuthority holds the results and only reads them. Format errors found by the checks
 * here go through fail, whereas at() and get() throw the JSON library's own exceptions.
 */
#include "framework/security/capability.h"

#include <set>
#include <stdexcept>

namespace vornhal::framework {
namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::string& what) { throw std::invalid_argument("capability: " + what); }

// Accepts ASCII letters, digits, '-' and '_' only. Leaving out ':' and '|' matters because names
// are joined into "plugin:service|operation" keys, which parse_plugin_key must be able to split
// again at the bar.
bool valid_name(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

// A missing list is left empty rather than refused. Entries are stored whole, so members besides
// "path" and "url" are kept. The where text only serves to locate the error in the message.
Scope scope_from_json(const json& j, const std::string& where) {
  if (!j.is_object()) fail(where + " must be an object");
  Scope scope;
  for (const char* list : {"allow", "deny"}) {
    const auto it = j.find(list);
    if (it == j.end()) continue;
    if (!it->is_array()) fail(where + "." + list + " must be an array");
    for (const auto& entry : *it) {
      // contains must come before the [] access, since reading an absent key from a const JSON
      // object is undefined.
      const bool path = entry.is_object() && entry.contains("path") && entry["path"].is_string();
      const bool url = entry.is_object() && entry.contains("url") && entry["url"].is_string();
      if (!path && !url) fail(where + "." + list + " entries need a \"path\" or \"url\" text");
      (std::string_view(list) == "allow" ? scope.allow : scope.deny).push_back(entry);
    }
  }
  return scope;
}

json scope_to_json(const Scope& scope) { return {{"allow", scope.allow}, {"deny", scope.deny}}; }

std::uint32_t parse_scope_id(const std::string& text) {
  // Nine digits at most means the largest id is 999999999, which fits 32 bits, so neither stoul
  // nor the cast can overflow. The digit test also rules out signs and spaces, which stoul would
  // accept.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    fail("scope id \"" + text + "\" is not a small whole number");
  return static_cast<std::uint32_t>(std::stoul(text));
}

std::vector<std::string> string_list(const json& j, const std::string& where) {
  if (!j.is_array()) fail(where + " must be an array of texts");
  std::vector<std::string> out;
  for (const auto& v : j) {
    if (!v.is_string()) fail(where + " must be an array of texts");
    out.push_back(v.get<std::string>());
  }
  return out;
}

bool label_matches(std::string_view pattern, std::string_view label) { return glob_match(pattern, label, false); }

}  // namespace

std::size_t ResolvedCapability::grant_count() const {
  std::size_t n = 0;
  for (const auto& [key, grants] : commands) n += grants.size();
  return n;
}

// Splits at the first bar: "plugin:fs|read_file" leaves "fs|read_file", the bar is at 2, and the
// result is service "fs" and operation "read_file". An empty half, as in "plugin:|x" or
// "plugin:fs|", gives nullopt. Both views point into command, whose text must outlive the key.
std::optional<PluginKey> parse_plugin_key(std::string_view command) {
  constexpr std::string_view kPrefix = "plugin:";
  if (!command.starts_with(kPrefix)) return std::nullopt;
  const std::string_view rest = command.substr(kPrefix.size());
  const auto bar = rest.find('|');
  if (bar == std::string_view::npos || bar == 0 || bar + 1 == rest.size()) return std::nullopt;
  return PluginKey{rest.substr(0, bar), rest.substr(bar + 1)};
}

ResolvedCapability resolve_capability_file(const json& file) {
  if (!file.is_object()) fail("the file must hold a JSON object");
  ResolvedCapability cap;
  if (!file.contains("identifier") || !file["identifier"].is_string() || file["identifier"].get<std::string>().empty())
    fail("\"identifier\" must be a non-empty text");
  cap.identifier = file["identifier"].get<std::string>();
  // An absent "windows" becomes an empty array and so fails the next check, just as an explicit
  // empty one does. An absent "local" instead falls back to the narrower setting, true.
  const auto windows = string_list(file.value("windows", json::array()), "windows");
  if (windows.empty()) fail("\"windows\" must name at least one window pattern");
  const bool local = file.value("local", true);

  // Scopes are read before the grants because each grant's scope id is looked up among them.
  if (file.contains("scopes")) {
    if (!file["scopes"].is_object()) fail("\"scopes\" must be an object");
    for (const auto& [id, scope] : file["scopes"].items())
      cap.command_scopes[parse_scope_id(id)] = scope_from_json(scope, "scopes." + id);
  }
  if (file.contains("globalScopes")) {
    if (!file["globalScopes"].is_object()) fail("\"globalScopes\" must be an object");
    for (const auto& [service, scope] : file["globalScopes"].items()) {
      if (!valid_name(service)) fail("global scope service name \"" + service + "\" is not valid");
      cap.global_scopes[service] = scope_from_json(scope, "globalScopes." + service);
    }
  }

  const json grants = file.value("grants", json::array());
  if (!grants.is_array()) fail("\"grants\" must be an array");
  for (const auto& group : grants) {
    if (!group.is_object() || !group.contains("service") || !group["service"].is_string())
      fail("every grant group needs a \"service\" text");
    const std::string service = group["service"].get<std::string>();
    if (!valid_name(service)) fail("service name \"" + service + "\" is not valid");
    std::optional<std::uint32_t> scope_id;
    if (group.contains("scope")) {
      // Negative numbers, fractions and texts are all refused here, although the ids are texts
      // where the scopes are defined.
      if (!group["scope"].is_number_unsigned()) fail("grant scope of " + service + " must be a whole number");
      scope_id = group["scope"].get<std::uint32_t>();
      if (!cap.command_scopes.count(*scope_id))
        fail("grant of " + service + " names scope " + std::to_string(*scope_id) + ", which is not defined");
    }
    for (const auto& op : string_list(group.value("operations", json::array()), service + ".operations")) {
      if (!valid_name(op)) fail("operation name \"" + op + "\" of " + service + " is not valid");
      // Appends rather than replaces, so an operation named by two groups keeps both grants, each
      // with its own scope. The local setting and window patterns are the same for every grant of
      // the file.
      cap.commands["plugin:" + service + "|" + op].push_back(CommandGrant{local, windows, {}, scope_id});
    }
  }
  return cap;
}

json resolved_capability_to_json(const ResolvedCapability& cap) {
  json commands = json::object();
  for (const auto& [key, grants] : cap.commands) {
    json list = json::array();
    for (const auto& g : grants) {
      json gj = {{"local", g.local_only}, {"windows", g.windows}, {"webviews", g.webviews}};
      // Written only when set; the reader takes a missing "scope" as a grant without one.
      if (g.scope_id) gj["scope"] = *g.scope_id;
      list.push_back(gj);
    }
    commands[key] = list;
  }
  json scopes = json::object();
  for (const auto& [id, s] : cap.command_scopes) scopes[std::to_string(id)] = scope_to_json(s);
  json globals = json::object();
  for (const auto& [name, s] : cap.global_scopes) globals[name] = scope_to_json(s);
  return {{"identifier", cap.identifier}, {"commands", commands}, {"scopes", scopes}, {"globalScopes", globals}};
}

// Stricter about presence than resolve_capability_file: the four top-level members, and "local",
// "windows" and "webviews" in each grant, have no defaults, and at() throws when one is missing.
ResolvedCapability resolved_capability_from_json(const json& j) {
  ResolvedCapability cap;
  cap.identifier = j.at("identifier").get<std::string>();
  for (const auto& [key, list] : j.at("commands").items()) {
    // Creates the entry even when the list is empty, so a key without grants survives the round
    // trip.
    auto& grants = cap.commands[key];
    for (const auto& g : list) {
      CommandGrant grant{g.at("local").get<bool>(), g.at("windows").get<std::vector<std::string>>(),
                         g.at("webviews").get<std::vector<std::string>>(), std::nullopt};
      if (g.contains("scope")) grant.scope_id = g["scope"].get<std::uint32_t>();
      grants.push_back(std::move(grant));
    }
  }
  for (const auto& [id, s] : j.at("scopes").items()) cap.command_scopes[parse_scope_id(id)] = scope_from_json(s, id);
  for (const auto& [name, s] : j.at("globalScopes").items()) cap.global_scopes[name] = scope_from_json(s, name);
  return cap;
}

PermissionAuthority::PermissionAuthority(std::vector<ResolvedCapability> capabilities)
    : capabilities_(std::move(capabilities)) {}

// Goes through every capability instead of stopping at the first match, so the command scopes of
// all matching grants are gathered. The scopes are returned as pointers into capabilities_, so the
// result must not outlive this object. A malformed key is refused before any lookup.
std::optional<ResolvedScopes> PermissionAuthority::check(std::string_view key, std::string_view window_label,
                                                         bool local_origin, const ScopeEnvironment* env) const {
  const auto plugin = parse_plugin_key(key);
  if (!plugin) return std::nullopt;
  ResolvedScopes scopes;
  scopes.env = env;
  bool allowed = false;
  for (const auto& cap : capabilities_) {
    const auto it = cap.commands.find(std::string(key));
    if (it == cap.commands.end()) continue;
    bool matched_here = false;
    for (const auto& grant : it->second) {
      if (grant.local_only && !local_origin) continue;
      bool window_ok = false;
      for (const auto& pattern : grant.windows) window_ok = window_ok || label_matches(pattern, window_label);
      if (!window_ok) continue;
      matched_here = true;
      // A matching grant without a scope id still allows the call but adds nothing, so an allowed
      // call can come back with no command scopes.
      if (grant.scope_id) {
        const auto s = cap.command_scopes.find(*grant.scope_id);
        if (s != cap.command_scopes.end()) scopes.command.push_back(&s->second);
      }
    }
    // A capability that has the key but no grant fitting this window and origin must not
    // contribute its global scope either.
    if (!matched_here) continue;
    allowed = true;
    const auto g = cap.global_scopes.find(std::string(plugin->service));
    // The first matching capability with a global scope for the service wins; those of later ones
    // are ignored, unlike command scopes, which add up.
    if (g != cap.global_scopes.end() && !scopes.global) scopes.global = &g->second;
  }
  if (!allowed) return std::nullopt;
  return scopes;
}

std::size_t PermissionAuthority::key_count() const {
  // The set counts a key shared by capabilities once: two that each grant "plugin:app|name" once
  // give one key here but two in grant_count.
  std::set<std::string> keys;
  for (const auto& cap : capabilities_)
    for (const auto& [key, grants] : cap.commands) keys.insert(key);
  return keys.size();
}

std::size_t PermissionAuthority::grant_count() const {
  std::size_t n = 0;
  for (const auto& cap : capabilities_) n += cap.grant_count();
  return n;
}

}  // namespace vornhal::framework
