/*
 * Picks an asset's content type by matching its leading bytes against known file signatures and,
 * failing that, by looking its extension up in a small table. content_type_for joins the two
 * steps. The signature checks run in a fixed order and the first match wins, with the HTML test
 * last. Returned views point at string literals, so they stay valid after path and data are gone.
 */
#include "framework/assets/content_type.h"

#include <array>
#include <cctype>
#include <utility>

namespace vornhal::framework {
namespace {

bool starts_with_bytes(std::string_view data, std::string_view prefix, std::size_t offset = 0) {
  // The size test has to come first, because substr throws when the offset lies past the end.
  return data.size() >= offset + prefix.size() && data.substr(offset, prefix.size()) == prefix;
}

// prefix must already be lower case, since only data is lowered.
bool starts_with_ignoring_case(std::string_view data, std::string_view prefix) {
  if (data.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(data[i])) != prefix[i]) return false;
  return true;
}

bool looks_like_html(std::string_view data) {
  if (starts_with_bytes(data, "\xEF\xBB\xBF")) data.remove_prefix(3);
  while (!data.empty() && std::isspace(static_cast<unsigned char>(data.front()))) data.remove_prefix(1);
  constexpr std::array<std::string_view, 4> kOpeners = {"<!doctype html", "<html", "<head", "<body"};
  for (auto opener : kOpeners) {
    if (!starts_with_ignoring_case(data, opener)) continue;
    // The tag name must end here ("<header" is not "<head").
    if (data.size() == opener.size()) return true;
    const char next = data[opener.size()];
    if (next == '>' || std::isspace(static_cast<unsigned char>(next))) return true;
  }
  return false;
}

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::optional<std::string_view> sniff_content_type(std::string_view d) {
  using namespace std::string_view_literals;
  if (starts_with_bytes(d, "\x89PNG\r\n\x1a\n"sv)) return "image/png";
  if (starts_with_bytes(d, "\xFF\xD8\xFF"sv)) return "image/jpeg";
  if (starts_with_bytes(d, "GIF87a"sv) || starts_with_bytes(d, "GIF89a"sv)) return "image/gif";
  // RIFF is a general container, so the format name at offset 8 decides; a WAV file goes on to the
  // later checks.
  if (starts_with_bytes(d, "RIFF"sv) && starts_with_bytes(d, "WEBP"sv, 8)) return "image/webp";
  // Two letters match ordinary text too easily, so a minimum length is required as well: "BMI"
  // falls through.
  if (starts_with_bytes(d, "BM"sv) && d.size() >= 14) return "image/bmp";
  // The sv literal keeps its full length. As a plain C string this signature would end at its
  // first zero byte and, being empty, match any input.
  if (starts_with_bytes(d, "\x00\x00\x01\x00"sv) && d.size() >= 6) return "image/vnd.microsoft.icon";
  if (starts_with_bytes(d, "wOFF"sv) || starts_with_bytes(d, "wOF2"sv)) return "application/font-woff";
  if (starts_with_bytes(d, "\x00\x01\x00\x00\x00"sv) || starts_with_bytes(d, "OTTO"sv)) return "application/font-sfnt";
  if (starts_with_bytes(d, "%PDF-"sv)) return "application/pdf";
  if (starts_with_bytes(d, "PK\x03\x04"sv) || starts_with_bytes(d, "PK\x05\x06"sv)) return "application/zip";
  if (starts_with_bytes(d, "\x1f\x8b\x08"sv)) return "application/gzip";
  // Split in two because "a" is a hex digit and would otherwise be read as part of the \x00
  // escape.
  if (starts_with_bytes(d,
                        "\x00"
                        "asm"sv))
    return "application/wasm";
  if (starts_with_bytes(d, "ftyp"sv, 4)) return "video/mp4";
  if (starts_with_bytes(d, "\x1A\x45\xDF\xA3"sv)) return "video/webm";
  if (starts_with_bytes(d, "OggS"sv)) return "audio/ogg";
  if (starts_with_bytes(d, "ID3"sv)) return "audio/mpeg";
  if (looks_like_html(d)) return "text/html";
  return std::nullopt;
}

std::string_view content_type_by_extension(std::string_view path) {
  const auto dot = path.rfind('.');
  if (dot == std::string_view::npos) return "text/html";
  // "A.CSS" gives "css"; "v1.2/readme" gives "2/readme", which matches no row.
  const std::string ext = ascii_lower(path.substr(dot + 1));
  // The array size must equal the number of rows: a spare element would have an empty key, and a
  // path ending in "." would match it and get an empty type.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kTable{{
      {"css", "text/css"},
      {"less", "text/css"},
      {"sass", "text/css"},
      {"styl", "text/css"},
      {"csv", "text/csv"},
      {"html", "text/html"},
      {"ico", "image/vnd.microsoft.icon"},
      {"js", "text/javascript"},
      {"mjs", "text/javascript"},
      {"json", "application/json"},
      {"jsonld", "application/ld+json"},
      {"mp4", "video/mp4"},
      {"bin", "application/octet-stream"},
      {"rtf", "application/rtf"},
      {"svg", "image/svg+xml"},
      {"txt", "text/plain"},
      {"htm", "text/html"},
  }};
  for (const auto& [e, type] : kTable)
    if (e == ext) return type;
  return "text/html";
}

std::string_view content_type_for(std::string_view path, std::string_view data) {
  const auto dot = path.rfind('.');
  const bool is_svg = dot != std::string_view::npos && ascii_lower(path.substr(dot + 1)) == "svg";
  if (!is_svg)
    if (auto sniffed = sniff_content_type(data)) return *sniffed;
  return content_type_by_extension(path);
}

}  // namespace vornhal::framework
