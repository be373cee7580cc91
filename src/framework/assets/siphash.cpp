/*
 * Computes a keyed 128-bit hash by mixing the input into four 64-bit words, eight bytes at a time.
 * siphash128 seeds the state from the two keys, absorbs the full blocks and then a closing block,
 * and draws the two output words from successive runs of finalisation rounds.
 */
#include "framework/assets/siphash.h"

#include <cstring>

namespace vornhal::framework {
namespace {

inline std::uint64_t rotl(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

struct SipState {
  std::uint64_t v0, v1, v2, v3;
  void round() {
    v0 += v1;
    v1 = rotl(v1, 13);
    v1 ^= v0;
    v0 = rotl(v0, 32);
    v2 += v3;
    v3 = rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = rotl(v1, 17);
    v1 ^= v2;
    v2 = rotl(v2, 32);
  }
};

inline std::uint64_t load_le64(const unsigned char* p) {
  std::uint64_t v = 0;
  // Going from byte 7 down leaves p[0] in the lowest bits, whatever the host's byte order.
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

}  // namespace

Hash128 siphash128(int c_rounds, int d_rounds, std::uint64_t k0, std::uint64_t k1, std::string_view data) {
  SipState s{0x736f6d6570736575ULL ^ k0, 0x646f72616e646f6dULL ^ k1, 0x6c7967656e657261ULL ^ k0,
             0x7465646279746573ULL ^ k1};
  s.v1 ^= 0xee;  // 128-bit output variant

  const auto* in = reinterpret_cast<const unsigned char*>(data.data());
  const std::size_t len = data.size();
  const std::size_t full = len - (len % 8);
  for (std::size_t i = 0; i < full; i += 8) {
    const std::uint64_t m = load_le64(in + i);
    s.v3 ^= m;
    for (int r = 0; r < c_rounds; ++r) s.round();
    s.v0 ^= m;
  }
  // The closing block is absorbed even when no bytes are left over. For 11 bytes of input, bytes 8
  // to 10 fill bits 0..23 and the length 0x0b fills the top byte.
  std::uint64_t last = static_cast<std::uint64_t>(len & 0xff) << 56;
  for (std::size_t i = 0; i < len % 8; ++i) last |= static_cast<std::uint64_t>(in[full + i]) << (8 * i);
  s.v3 ^= last;
  for (int r = 0; r < c_rounds; ++r) s.round();
  s.v0 ^= last;

  s.v2 ^= 0xee;
  for (int r = 0; r < d_rounds; ++r) s.round();
  Hash128 out;
  out.low = s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
  s.v1 ^= 0xdd;
  for (int r = 0; r < d_rounds; ++r) s.round();
  out.high = s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
  return out;
}

}  // namespace vornhal::framework
