/*
 * Finds embedded files and script hashes through two perfect-hash maps that share one hash key.
 * Results are views into the table's data, except for read, which returns a decompressed copy.
 */
#include "framework/assets/asset_table.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include "framework/assets/brotli_codec.h"

namespace vornhal::framework {

std::optional<std::string_view> EmbeddedAssetTable::lookup(std::string_view key) const {
  const auto slot = perfect_hash_slot(hash_key, displacements, entries.size(), key);
  if (!slot) return std::nullopt;
  const AssetEntry& entry = entries[*slot];
  // A perfect hash gives a slot for unknown keys as well, so only this comparison tells a hit from
  // a miss.
  if (entry.key != key) return std::nullopt;
  return entry.data;
}

std::optional<std::string> EmbeddedAssetTable::read(std::string_view key) const {
  const auto data = lookup(key);
  if (!data) return std::nullopt;
  return brotli_decompress(*data);
}

std::vector<std::string_view> EmbeddedAssetTable::script_hashes_for(std::string_view page_key) const {
  std::vector<std::string_view> out;
  out.reserve(script_hashes.size());
  for (const auto& h : script_hashes) out.push_back(h.text);
  // A page without an entry of its own gets just the global hashes.
  if (auto slot = perfect_hash_slot(hash_key, page_displacements, page_entries.size(), page_key)) {
    const auto& page = page_entries[*slot];
    if (page.key == page_key)
      for (const auto& h : page.hashes) out.push_back(h.text);
  }
  return out;
}

std::string script_hash_text(std::string_view data) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
  // For 32 digest bytes this is 4 * 11 + 1 = 45: 44 base64 characters and the terminating zero
  // that EVP_EncodeBlock writes but does not count in n.
  unsigned char encoded[4 * ((SHA256_DIGEST_LENGTH + 2) / 3) + 1];
  const int n = EVP_EncodeBlock(encoded, digest, SHA256_DIGEST_LENGTH);
  return "'sha256-" + std::string(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(n)) + "'";
}

}  // namespace vornhal::framework
