/*
 * Serves web view requests from the embedded asset table. A request path is normalised to a table
 * key, tried in several forms until an entry is found, then decompressed and given a content type.
 */
#include "framework/assets/asset_server.h"

#include <array>
#include <optional>

#include "framework/assets/brotli_codec.h"
#include "framework/assets/content_type.h"

namespace vornhal::framework {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%41" becomes 4 * 16 + 1 = 65, the letter A. Decoded output is not scanned again, so "%2541"
// gives "%41" and not "A".
std::string percent_decode(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '%' && i + 2 < in.size()) {
      const int hi = hex_value(in[i + 1]);
      const int lo = hex_value(in[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(in[i]);
  }
  return out;
}

std::string unify_separators(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  for (char c : in) {
    if (c == '\\') c = '/';
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out.push_back(c);
  }
  return out;
}

}  // namespace

// The query is cut before decoding, so an escaped "%3F" stays part of the name. For example,
// "/docs//a%20b/?v=1" becomes "/docs//a%20b/", then "/docs//a%20b", then "/docs/a b" and finally
// "docs/a b".
std::string normalize_asset_path(std::string_view request_path) {
  std::string_view path = request_path;
  if (auto cut = path.find_first_of("?#"); cut != std::string_view::npos) path = path.substr(0, cut);
  if (!path.empty() && path.back() == '/') path.remove_suffix(1);
  std::string decoded = unify_separators(percent_decode(path));
  std::size_t lead = 0;
  while (lead < decoded.size() && decoded[lead] == '/') ++lead;
  decoded.erase(0, lead);
  if (decoded.empty()) return "index.html";
  return decoded;
}

AssetResponse AssetServer::serve(std::string_view request_path) const {
  const std::string path = normalize_asset_path(request_path);
  // For "settings" the order is "/settings", "/settings.html", "/settings/index.html",
  // "/index.html". The last one answers unknown paths, so 404 is reached only when the table has
  // no "/index.html".
  const std::array<std::string, 4> candidates = {"/" + path, "/" + path + ".html", "/" + path + "/index.html",
                                                 std::string("/index.html")};
  for (const auto& key : candidates) {
    const auto compressed = table_.lookup(key);
    if (!compressed) continue;
    AssetResponse response;
    auto body = brotli_decompress(*compressed);
    if (!body) {
      response.status = 500;
      response.content_type = "text/plain";
      response.body = "damaged asset";
      return response;
    }
    // Typed by the key that matched, not by the requested path, and before the body is moved away.
    response.content_type = std::string(content_type_for(key, *body));
    response.body = std::move(*body);
    return response;
  }
  AssetResponse missing;
  missing.status = 404;
  missing.content_type = "text/plain";
  missing.body = "not found";
  return missing;
}

}  // namespace vornhal::framework
