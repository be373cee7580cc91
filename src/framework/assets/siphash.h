// SipHash with one compression and three finalisation rounds (SipHash-1-3), in
// its 128-bit output form. Used to place keys in the perfect-hash asset table.
#pragma once

#include <cstdint>
#include <string_view>

namespace vornhal::framework {

struct Hash128 {
  std::uint64_t low = 0;   // first output word
  std::uint64_t high = 0;  // second output word
};

// Generic SipHash-c-d with 128-bit output (reference construction).
Hash128 siphash128(int compression_rounds, int finalization_rounds, std::uint64_t k0, std::uint64_t k1,
                   std::string_view data);

inline Hash128 siphash13_128(std::uint64_t k0, std::uint64_t k1, std::string_view data) {
  return siphash128(1, 3, k0, k1, data);
}

}  // namespace vornhal::framework
