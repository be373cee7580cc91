// Brotli compression of embedded files (build time) and decompression (each request).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vornhal::framework {

std::string brotli_compress(std::string_view data, int quality = 9, int window_bits = 22);

// The whole decompressed stream, or nullopt when the data is not one complete Brotli stream.
std::optional<std::string> brotli_decompress(std::string_view compressed);

}  // namespace vornhal::framework
