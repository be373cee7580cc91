/*
 * Builds and queries a collision-free table with exactly as many slots as keys. build_perfect_hash
 * draws hash keys from a seeded generator and hands each to try_layout, which groups the keys into
 * buckets and looks for a displacement pair per bucket that puts its members on free slots.
 * perfect_hash_slot repeats the same arithmetic at lookup, so it needs the hash key, displacements
 * and table size of the build.
 */
#include "framework/assets/perfect_hash.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>

#include "framework/assets/siphash.h"

namespace vornhal::framework {
namespace {

constexpr std::size_t kKeysPerBucket = 5;

inline std::uint32_t displaced(const KeyHashes& h, const Displacement& d) {
  return d.d2 + h.f1 * d.d1 + h.f2;  // wraps modulo 2^32
}

// One attempt with a given hash key; nullopt when some bucket finds no displacement.
std::optional<PerfectHashLayout> try_layout(std::span<const std::string_view> keys, std::uint64_t hash_key) {
  const std::size_t n = keys.size();
  // Rounds up, so 11 keys give (11 + 4) / 5 = 3 buckets.
  const std::size_t bucket_count = (n + kKeysPerBucket - 1) / kKeysPerBucket;
  std::vector<KeyHashes> hashes(n);
  std::vector<std::vector<std::size_t>> buckets(bucket_count);
  for (std::size_t i = 0; i < n; ++i) {
    hashes[i] = hash_key_parts(hash_key, keys[i]);
    buckets[hashes[i].g % bucket_count].push_back(i);
  }
  std::vector<std::size_t> order(bucket_count);
  std::iota(order.begin(), order.end(), 0);
  // Large buckets go first, while many slots are still free. The stable sort keeps ties in index
  // order, so the same seed gives the same layout.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return buckets[a].size() > buckets[b].size(); });

  PerfectHashLayout layout;
  layout.hash_key = hash_key;
  layout.displacements.assign(bucket_count, {});
  constexpr std::size_t kFree = static_cast<std::size_t>(-1);
  layout.slot_to_key.assign(n, kFree);
  // Slots claimed by the bucket being placed carry its generation so a retry is cheap.
  std::vector<std::uint64_t> claimed(n, 0);
  // Incremented before each try, so the initial 0 in claimed never counts as a claim.
  std::uint64_t generation = 0;
  std::vector<std::size_t> slots;

  for (std::size_t b : order) {
    const auto& members = buckets[b];
    if (members.empty()) continue;
    bool placed = false;
    // Tries up to n * n pairs. Equal keys land on the same slot under every pair, so a duplicate
    // makes its bucket fail.
    for (std::uint32_t d1 = 0; d1 < n && !placed; ++d1) {
      for (std::uint32_t d2 = 0; d2 < n && !placed; ++d2) {
        ++generation;
        slots.clear();
        bool ok = true;
        for (std::size_t k : members) {
          const std::size_t slot = displaced(hashes[k], {d1, d2}) % n;
          // The slot belongs to a bucket placed earlier, or to another member of this one in the
          // same try.
          if (layout.slot_to_key[slot] != kFree || claimed[slot] == generation) {
            ok = false;
            break;
          }
          claimed[slot] = generation;
          slots.push_back(slot);
        }
        if (!ok) continue;
        for (std::size_t i = 0; i < members.size(); ++i) layout.slot_to_key[slots[i]] = members[i];
        layout.displacements[b] = {d1, d2};
        placed = true;
      }
    }
    if (!placed) return std::nullopt;
  }
  return layout;
}

}  // namespace

KeyHashes hash_key_parts(std::uint64_t hash_key, std::string_view key) {
  const Hash128 h = siphash13_128(0, hash_key, key);
  return {static_cast<std::uint32_t>(h.low >> 32), static_cast<std::uint32_t>(h.low),
          static_cast<std::uint32_t>(h.high)};
}

std::optional<std::size_t> perfect_hash_slot(std::uint64_t hash_key, std::span<const Displacement> displacements,
                                             std::size_t table_size, std::string_view key) {
  if (table_size == 0 || displacements.empty()) return std::nullopt;
  const KeyHashes h = hash_key_parts(hash_key, key);
  const Displacement& d = displacements[h.g % displacements.size()];
  // A key that was not part of the build also gets a slot, so the caller has to compare the key
  // stored there.
  return displaced(h, d) % table_size;
}

PerfectHashLayout build_perfect_hash(std::span<const std::string_view> keys, std::uint64_t seed) {
  if (keys.empty()) return {};
  std::mt19937_64 rng(seed);
  for (int attempt = 0; attempt < 1000; ++attempt) {
    if (auto layout = try_layout(keys, rng())) return std::move(*layout);
  }
  throw std::runtime_error("no perfect-hash layout found (are the keys distinct?)");
}

}  // namespace vornhal::framework
