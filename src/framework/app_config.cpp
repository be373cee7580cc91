/*
 * Turns the JSON configuration into an AppConfig and stops at the first bad field.
 * parse_app_config walks the sections in turn and leans on three helpers: member insists that a
 * key exists, text also insists on a string, and read_optional keeps the default already in the
 * target when the key is absent. Each passes along the place it is reading, so that fail can name
 * the field in its exception. Versions are checked by parse_semantic_version, which can also be
 * called on its own.
 */
#include "framework/app_config.h"

#include <regex>
#include <stdexcept>

namespace vornhal::framework {
namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::string& what) { throw std::invalid_argument("configuration: " + what); }

const json& member(const json& object, const char* key, const std::string& where) {
  if (!object.is_object() || !object.contains(key)) fail(where + "." + key + " is missing");
  return object[key];
}

std::string text(const json& object, const char* key, const std::string& where) {
  const json& v = member(object, key, where);
  if (!v.is_string()) fail(where + "." + key + " must be a text");
  return v.get<std::string>();
}

// Only an absent key keeps the default. A key that is present with an unsuitable value, such as a
// text for a bool, is an error; the JSON library's exception is turned into one that names the
// field.
template <typename T>
void read_optional(const json& object, const char* key, T& out, const std::string& where) {
  if (!object.contains(key)) return;
  try {
    out = object[key].get<T>();
  } catch (const json::exception&) {
    fail(where + "." + key + " has the wrong type");
  }
}

WindowConfig parse_window(const json& w, const std::string& where) {
  if (!w.is_object()) fail(where + " must be an object");
  WindowConfig c;
  c.label = text(w, "label", where);
  read_optional(w, "url", c.url, where);
  read_optional(w, "title", c.title, where);
  read_optional(w, "width", c.width, where);
  read_optional(w, "height", c.height, where);
  read_optional(w, "center", c.center, where);
  read_optional(w, "decorations", c.decorations, where);
  read_optional(w, "shadow", c.shadow, where);
  read_optional(w, "dragDropEnabled", c.drag_drop_enabled, where);
  read_optional(w, "resizable", c.resizable, where);
  read_optional(w, "maximizable", c.maximizable, where);
  read_optional(w, "minimizable", c.minimizable, where);
  read_optional(w, "closable", c.closable, where);
  read_optional(w, "visible", c.visible, where);
  read_optional(w, "focus", c.focus, where);
  read_optional(w, "fullscreen", c.fullscreen, where);
  read_optional(w, "maximized", c.maximized, where);
  read_optional(w, "alwaysOnTop", c.always_on_top, where);
  read_optional(w, "skipTaskbar", c.skip_taskbar, where);
  read_optional(w, "zoomHotkeysEnabled", c.zoom_hotkeys_enabled, where);
  read_optional(w, "devtools", c.devtools, where);
  read_optional(w, "javascriptDisabled", c.javascript_disabled, where);
  read_optional(w, "incognito", c.incognito, where);
  read_optional(w, "generalAutofillEnabled", c.general_autofill_enabled, where);
#ifdef NDEBUG
  // Must come after the read above, so that it overrides a configured true.
  c.devtools = false;  // released builds carry no developer tools
#endif
  // Checked after the optional reads, so it covers the defaults as well as configured sizes; zero
  // is refused too.
  if (!(c.width > 0) || !(c.height > 0)) fail(where + " needs a positive width and height");
  return c;
}

}  // namespace

// Writes the form that parse_semantic_version reads: 1, 2, 3 with pre_release "rc.1" and build "7"
// gives "1.2.3-rc.1+7". Empty parts lose their separator too.
std::string SemanticVersion::to_string() const {
  std::string s = std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
  if (!pre_release.empty()) s += "-" + pre_release;
  if (!build.empty()) s += "+" + build;
  return s;
}

// Numbers have at most 19 digits and no leading zero, so "01.2.3" is refused. The largest,
// 9999999999999999999, still fits in 64 bits, so std::stoull cannot overflow here. An absent
// suffix is an unmatched group and yields an empty string.
SemanticVersion parse_semantic_version(const std::string& t) {
  static const std::regex kPattern(
      R"(^(0|[1-9][0-9]{0,18})\.(0|[1-9][0-9]{0,18})\.(0|[1-9][0-9]{0,18})(?:-([0-9A-Za-z.-]+))?(?:\+([0-9A-Za-z.-]+))?$)");
  std::smatch m;
  if (!std::regex_match(t, m, kPattern)) throw std::invalid_argument("not a semantic version: \"" + t + "\"");
  return {std::stoull(m[1]), std::stoull(m[2]), std::stoull(m[3]), m[4].str(), m[5].str()};
}

// The first window with the label wins, as duplicates are not refused when parsing. The pointer
// refers into windows and is invalid once that vector changes or the AppConfig is gone.
const WindowConfig* AppConfig::window(const std::string& label) const {
  for (const auto& w : windows)
    if (w.label == label) return &w;
  return nullptr;
}

json AppConfig::service_settings(const std::string& name) const {
  const auto it = services.find(name);
  return it == services.end() ? json::object() : *it;
}

AppConfig parse_app_config(const json& doc) {
  if (!doc.is_object()) fail("the document must be a JSON object");
  AppConfig c;
  const json& id = member(doc, "identity", "");
  c.identity = {text(id, "productName", "identity"), text(id, "mainBinaryName", "identity"),
                text(id, "version", "identity"), text(id, "identifier", "identity")};
  if (c.identity.identifier.empty()) fail("identity.identifier must not be empty");
  // A lambda called at once lets version be const while the parse error is rethrown with the
  // field's name. fail does not return, so the catch branch needs no value.
  const SemanticVersion version = [&] {
    try {
      return parse_semantic_version(c.identity.version);
    } catch (const std::invalid_argument& e) {
      fail(std::string("identity.version: ") + e.what());
    }
  }();

  const json& windows = member(doc, "windows", "");
  if (!windows.is_array()) fail("windows must be an array");
  for (std::size_t i = 0; i < windows.size(); ++i)
    c.windows.push_back(parse_window(windows[i], "windows[" + std::to_string(i) + "]"));
  // The rows are also kept unparsed, which preserves keys that parse_window does not read.
  c.window_records = windows;

  const json& build = member(doc, "build", "");
  c.build = {text(build, "devServerUrl", "build"), text(build, "frontendDist", "build")};
  static const std::regex kUrl(R"(^[a-z][a-z0-9+.-]*://[^/\s:]+(:[0-9]{1,5})?(/\S*)?$)");
  if (!std::regex_match(c.build.dev_server_url, kUrl)) fail("build.devServerUrl is not a URL");

  if (doc.contains("bundle")) read_optional(doc["bundle"], "icons", c.bundle_icons, "bundle");

  const json& security = member(doc, "security", "");
  // An absent csp and an explicit null both leave the optional unset.
  if (security.contains("csp") && !security["csp"].is_null()) {
    if (!security["csp"].is_string()) fail("security.csp must be a text or null");
    c.security.csp = security["csp"].get<std::string>();
  }
  read_optional(security, "capabilities", c.security.capabilities, "security");
  read_optional(security, "globalApi", c.security.global_api, "security");

  if (doc.contains("services")) {
    if (!doc["services"].is_object()) fail("services must be an object");
    c.services = doc["services"];
  }

  // The whole package section may be absent, in which case the name becomes "app". The version
  // always comes from identity, which has been checked above.
  const json pkg = doc.value("package", json::object());
  c.package.name = pkg.value("name", std::string("app"));
  c.package.authors = pkg.value("authors", std::string());
  c.package.description = pkg.value("description", std::string());
  c.package.version = version;
  return c;
}

}  // namespace vornhal::framework
