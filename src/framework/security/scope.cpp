/*
 * Decides whether a path or URL falls within the resolved scopes. A path is first brought to
 * canonical form, then each JSON entry goes through path_pattern_matches, which expands the
 * leading variable and hands plain patterns to glob_match; URLs take the same route without
 * canonicalisation. scopes_allow combines the answers, and whatever cannot be resolved or read
 * counts as no match.
 */
#include "framework/security/scope.h"

#include <cctype>
#include <cstdlib>
#include <system_error>

namespace vornhal::framework {
namespace fs = std::filesystem;

fs::path ScopeEnvironment::system_temp_dir() {
  std::error_code ec;
  fs::path temp = fs::temp_directory_path(ec);
  if (ec) temp = "/tmp";
  // On success this call clears ec, so an earlier fallback to "/tmp" does not count as a failure
  // in the return below.
  fs::path canonical = fs::canonical(temp, ec);
  return ec ? temp.lexically_normal() : canonical;
}

std::optional<fs::path> canonicalize_for_scope(const fs::path& path) {
  if (path.empty() || !path.is_absolute()) return std::nullopt;
  const std::string text = path.native();
  // System calls stop at a NUL, so the text matched here and the file reached later could
  // otherwise differ.
  if (text.find('\0') != std::string::npos) return std::nullopt;
  std::error_code ec;
  // symlink_status looks at the link itself, so a dangling link enters this branch and fails in
  // canonical instead of passing below as a file yet to be created.
  if (fs::exists(fs::symlink_status(path, ec)) && !ec) {
    fs::path canonical = fs::canonical(path, ec);
    if (!ec) return canonical;
    // A dangling symbolic link: refuse, its target is unknown ground.
    return std::nullopt;
  }
  const fs::path name = path.filename();
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  fs::path parent = fs::canonical(path.parent_path(), ec);
  if (ec || !fs::is_directory(parent, ec)) return std::nullopt;
  // If "/home/u" links to "/data/u", a new "/home/u/a.txt" becomes "/data/u/a.txt", so patterns
  // see where the file would really land.
  return parent / name;
}

bool glob_match(std::string_view pattern, std::string_view text, bool path_mode) {
  // Dynamic programme over (pattern position, text position), computed from the
  // ends backwards: next[j] says whether pattern[i + 1..] matches text[j..].
  const std::size_t t_len = text.size();
  std::vector<char> next(t_len + 1, 0), row(t_len + 1, 0);
  next[t_len] = 1;  // empty pattern matches empty text
  for (std::size_t i = pattern.size(); i-- > 0;) {
    const char pc = pattern[i];
    if (pc == '*') {
      // "**" crosses path levels; so does any "*" outside path mode.
      const bool double_star = (i + 1 < pattern.size() && pattern[i + 1] == '*') || (i > 0 && pattern[i - 1] == '*');
      const bool crosses = !path_mode || double_star;
      // At the end of the text a star can only match nothing, so the rest of the pattern decides.
      row[t_len] = next[t_len];
      for (std::size_t j = t_len; j-- > 0;) row[j] = next[j] || ((crosses || text[j] != '/') && row[j + 1]);
    } else {
      row[t_len] = 0;
      for (std::size_t j = t_len; j-- > 0;) {
        const bool one = pc == '?' ? !(path_mode && text[j] == '/') : text[j] == pc;
        row[j] = one && next[j + 1];
      }
    }
    // The finished row becomes next for the pattern character before it; the old one is fully
    // overwritten in the following round.
    std::swap(row, next);
  }
  return next[0] != 0;
}

namespace {

// Escapes glob characters so that an expanded variable is matched literally.
std::string literal_glob(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '*' || c == '?') return {};  // such a directory name cannot be matched safely
    out.push_back(c);
  }
  return out;
}

}  // namespace

bool path_pattern_matches(std::string_view pattern, const std::string& canonical, const ScopeEnvironment& env) {
  constexpr std::string_view kTemp = "$TEMP";
  constexpr std::string_view kPicked = "$PICKED";
  if (pattern.starts_with(kPicked)) {
    const std::string_view rest = pattern.substr(kPicked.size());
    if (rest.empty()) return env.picked.contains(canonical);
    if (rest == "/**") return env.picked.has_ancestor_of(canonical);
    return false;
  }
  std::string expanded;
  if (pattern.starts_with(kTemp)) {
    const std::string_view rest = pattern.substr(kTemp.size());
    if (!rest.empty() && rest.front() != '/') return false;  // "$TEMPX" is no variable of ours
    if (env.temp_dir.empty()) return false;
    expanded = literal_glob(env.temp_dir.native());
    if (expanded.empty()) return false;
    if (expanded.size() > 1 && expanded.back() == '/') expanded.pop_back();
    expanded.append(rest);
  } else if (pattern.starts_with("$")) {
    return false;  // unknown variable
  } else {
    expanded = pattern;
  }
  return glob_match(expanded, canonical, true);
}

bool url_pattern_matches(std::string_view pattern, std::string_view url) {
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == ' ') return false;
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string normalized(url);
  for (std::size_t i = 0; i < colon; ++i)
    normalized[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(normalized[i])));
  return glob_match(pattern, normalized, false);
}

namespace {

template <typename Match>
bool scopes_allow(const ResolvedScopes& scopes, Match match) {
  // A matching deny ends the search at once, while a matching allow only sets this flag, because a
  // scope visited later may still deny. With no matching allow entry the answer stays false.
  bool allowed = false;
  auto visit = [&](const Scope* scope) {
    if (!scope) return true;
    for (const auto& entry : scope->deny)
      if (match(entry)) return false;
    for (const auto& entry : scope->allow)
      if (match(entry)) allowed = true;
    return true;
  };
  for (const Scope* s : scopes.command)
    if (!visit(s)) return false;
  if (!visit(scopes.global)) return false;
  return allowed;
}

}  // namespace

bool ResolvedScopes::allows_path(const fs::path& path) const {
  if (!env) return false;
  const auto canonical = canonicalize_for_scope(path);
  if (!canonical) return false;
  const std::string text = canonical->native();
  return scopes_allow(*this, [&](const nlohmann::json& entry) {
    const auto it = entry.find("path");
    // An entry without a string "path", such as one meant for URLs, matches nothing here, whether
    // it stands under allow or deny.
    return it != entry.end() && it->is_string() && path_pattern_matches(it->get_ref<const std::string&>(), text, *env);
  });
}

bool ResolvedScopes::allows_url(std::string_view url) const {
  return scopes_allow(*this, [&](const nlohmann::json& entry) {
    const auto it = entry.find("url");
    return it != entry.end() && it->is_string() && url_pattern_matches(it->get_ref<const std::string&>(), url);
  });
}

}  // namespace vornhal::framework
