// The embedded web client: Brotli-compressed files keyed by path ("/index.html"),
// found through a perfect-hash map, plus the SHA-256 hashes of its scripts.
//
// The table only points at data; the generated application context owns the
// bytes (a blob linked into the executable), tests may own them in vectors.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/assets/perfect_hash.h"

namespace vornhal::framework {

struct AssetEntry {
  std::string_view key;   // path with a leading "/"
  std::string_view data;  // one Brotli stream
};

enum class HashKind : std::uint8_t { Script = 0 };

struct HashEntry {
  HashKind kind = HashKind::Script;
  std::string_view text;  // "'sha256-<base64>'"
};

struct PageHashEntry {
  std::string_view key;  // key of an HTML asset
  std::span<const HashEntry> hashes;
};

struct EmbeddedAssetTable {
  std::uint64_t hash_key = 0;
  std::span<const Displacement> displacements;
  std::span<const AssetEntry> entries;  // in perfect-hash slot order
  std::span<const HashEntry> script_hashes;
  // Per-page hashes: a second perfect-hash map with the same hash key.
  std::span<const Displacement> page_displacements;
  std::span<const PageHashEntry> page_entries;

  // Compressed bytes of a key, or nullopt when no entry has exactly that key.
  std::optional<std::string_view> lookup(std::string_view key) const;
  // Uncompressed bytes of a key; nullopt when absent or when the stored stream is damaged.
  std::optional<std::string> read(std::string_view key) const;
  // The global script hashes followed by the page's own.
  std::vector<std::string_view> script_hashes_for(std::string_view page_key) const;
};

// "'sha256-" + base64(SHA-256(data)) + "'"
std::string script_hash_text(std::string_view data);

}  // namespace vornhal::framework
