// Perfect-hash placement of string keys (hash and displace).
//
// A key hashes (SipHash-1-3, 128-bit, k0 = 0, k1 = hash key) to (g, f1, f2):
//   g  = bits 32..63 of the low half, f1 = bits 0..31 of the low half,
//   f2 = bits 0..31 of the high half;
// its slot is (d2 + f1 * d1 + f2) mod 2^32 mod table size, with (d1, d2) the
// displacement pair of bucket g mod bucket count.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vornhal::framework {

struct Displacement {
  std::uint32_t d1 = 0;
  std::uint32_t d2 = 0;
};

struct KeyHashes {
  std::uint32_t g = 0;
  std::uint32_t f1 = 0;
  std::uint32_t f2 = 0;
};

KeyHashes hash_key_parts(std::uint64_t hash_key, std::string_view key);

// Slot of a key; nullopt when the table is empty.
std::optional<std::size_t> perfect_hash_slot(std::uint64_t hash_key, std::span<const Displacement> displacements,
                                             std::size_t table_size, std::string_view key);

struct PerfectHashLayout {
  std::uint64_t hash_key = 0;
  std::vector<Displacement> displacements;
  std::vector<std::size_t> slot_to_key;  // slot i holds keys[slot_to_key[i]]
};

// Chooses a hash key and displacements so that every key gets its own slot.
// The keys must be distinct. `seed` makes the search reproducible.
PerfectHashLayout build_perfect_hash(std::span<const std::string_view> keys, std::uint64_t seed);

}  // namespace vornhal::framework
