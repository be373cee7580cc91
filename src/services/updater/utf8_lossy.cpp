/*
 * Both public functions walk the bytes from left to right through the same step, sequence_length,
 * so they agree on what counts as well formed. utf8_lossy copies good runs and writes one
 * replacement for a bad one, while is_valid_utf8 stops at the first bad one. Either result moves
 * at least one byte forward, so the loops end.
 */
#include "utf8_lossy.h"

#include <cstdint>

namespace vornhal::update {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence at bytes[i], or 0 with *bad set to the length of
// the maximal ill-formed subpart to replace.
std::size_t sequence_length(std::string_view bytes, std::size_t i, std::size_t* bad) {
  const auto at = [&](std::size_t k) { return static_cast<std::uint8_t>(bytes[k]); };
  const std::uint8_t lead = at(i);
  if (lead < 0x80) return 1;
  std::size_t need = 0;
  std::uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    // The narrower second-byte ranges shut out overlong forms (E0 80..9F, F0 80..8F), surrogates
    // (ED A0..BF) and values above U+10FFFF (F4 90..BF).
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    *bad = 1;
    return 0;
  }
  for (std::size_t k = 1; k <= need; ++k) {
    if (i + k >= bytes.size()) {
      *bad = k;
      return 0;
    }
    const std::uint8_t b = at(i + k);
    const bool ok = (k == 1) ? (b >= lo && b <= hi) : (b >= 0x80 && b <= 0xBF);
    // The failing byte is not counted, so it is read again as a lead: E2 82 41 fails at k = 2 and
    // gives one replacement, then "A".
    if (!ok) {
      *bad = k;
      return 0;
    }
  }
  return need + 1;
}

}  // namespace

std::string utf8_lossy(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t bad = 0;
    std::size_t n = sequence_length(bytes, i, &bad);
    if (n > 0) {
      out.append(bytes.substr(i, n));
      i += n;
    } else {
      out.append(kReplacement);
      i += bad;
    }
  }
  return out;
}

bool is_valid_utf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t bad = 0;
    std::size_t n = sequence_length(bytes, i, &bad);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

}  // namespace vornhal::update
