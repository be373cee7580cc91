// Answers the web view's requests to the local asset origin from the embedded table.
#pragma once

#include <string>
#include <string_view>

#include "framework/assets/asset_table.h"
#include "framework/backend.h"

namespace vornhal::framework {

// Request path -> table key without its leading "/": one trailing "/" dropped,
// percent-escapes decoded (a malformed escape stays as written), query and fragment
// dropped, "\" and repeated separators made a single "/", the leading "/" dropped;
// an empty result becomes "index.html".
std::string normalize_asset_path(std::string_view request_path);

class AssetServer {
 public:
  explicit AssetServer(const EmbeddedAssetTable& table) : table_(table) {}

  // Tries the path, path + ".html", path + "/index.html" and finally "index.html";
  // decompresses the found file. Never touches the file system.
  AssetResponse serve(std::string_view request_path) const;

 private:
  const EmbeddedAssetTable& table_;
};

}  // namespace vornhal::framework
