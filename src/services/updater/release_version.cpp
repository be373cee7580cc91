/*
 * Turns version text into a ReleaseVersion and orders two of them. Parsing peels off a leading v,
 * the build metadata, then the pre-release, and what remains must be three numbers. Text that
 * breaks a rule gives nullopt rather than an exception. The comparison relies on the number rules
 * that parsing enforces, so it should be given values that came out of the parser.
 */
#include "release_version.h"

#include <charconv>

namespace vornhal::update {
namespace {

bool is_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Refuses leading zeros ("0" passes, "01" does not). A number too large for 64 bits is also
// nullopt, because from_chars then reports an error.
std::optional<std::uint64_t> parse_number(std::string_view s) {
  if (!is_digits(s) || (s.size() > 1 && s.front() == '0')) return std::nullopt;
  std::uint64_t value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// Empty parts are kept, so "1..2" gives "1", "", "2" and the callers' checks reject the empty one.
// The views point into s, which must outlive them.
std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    auto at = s.find(sep, start);
    parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

bool is_identifier(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

std::optional<ReleaseVersion> parse_release_version(std::string_view text) {
  if (!text.empty() && (text.front() == 'v' || text.front() == 'V')) text.remove_prefix(1);
  // Build metadata goes first because it may itself contain a dash: in "1.2.0+a-b" the dash must
  // not start a pre-release. It is checked, then dropped.
  if (auto plus = text.find('+'); plus != std::string_view::npos) {
    for (auto part : split(text.substr(plus + 1), '.')) {
      if (!is_identifier(part)) return std::nullopt;
    }
    text = text.substr(0, plus);
  }
  std::string_view pre;
  if (auto dash = text.find('-'); dash != std::string_view::npos) {
    pre = text.substr(dash + 1);
    text = text.substr(0, dash);
    if (pre.empty()) return std::nullopt;
  }
  auto core = split(text, '.');
  if (core.size() != 3) return std::nullopt;
  ReleaseVersion v;
  auto major = parse_number(core[0]), minor = parse_number(core[1]), patch = parse_number(core[2]);
  if (!major || !minor || !patch) return std::nullopt;
  v.major = *major;
  v.minor = *minor;
  v.patch = *patch;
  if (!pre.empty()) {
    for (auto part : split(pre, '.')) {
      // An all-digit identifier must also pass parse_number, which lets the comparison dereference
      // its result unchecked.
      if (!is_identifier(part) || (is_digits(part) && !parse_number(part))) return std::nullopt;
      v.pre_release.emplace_back(part);
    }
  }
  return v;
}

int compare_release_versions(const ReleaseVersion& a, const ReleaseVersion& b) {
  auto three_way = [](auto x, auto y) { return x < y ? -1 : (x > y ? 1 : 0); };
  if (int c = three_way(a.major, b.major)) return c;
  if (int c = three_way(a.minor, b.minor)) return c;
  if (int c = three_way(a.patch, b.patch)) return c;
  // A release outranks its pre-releases.
  if (a.pre_release.empty() != b.pre_release.empty()) return a.pre_release.empty() ? 1 : -1;
  // The first differing identifier decides. Digits compare as numbers, so rc.2 is older than
  // rc.10, although as text "10" sorts before "2".
  for (std::size_t i = 0; i < a.pre_release.size() && i < b.pre_release.size(); ++i) {
    const auto& x = a.pre_release[i];
    const auto& y = b.pre_release[i];
    const bool xn = is_digits(x), yn = is_digits(y);
    if (xn && yn) {
      if (int c = three_way(*parse_number(x), *parse_number(y))) return c;
    } else if (xn != yn) {
      return xn ? -1 : 1;  // numeric identifiers sort first
    } else if (int c = x.compare(y)) {
      return c < 0 ? -1 : 1;
    }
  }
  // With all shared identifiers equal, the longer list is newer: 1.0.0-rc is older than
  // 1.0.0-rc.1.
  return three_way(a.pre_release.size(), b.pre_release.size());
}

}  // namespace vornhal::update
