/*
 * Wraps the Brotli library for whole buffers held in strings. Compression is a single call into a
 * buffer of the largest expected size; decompression streams into a string that grows as needed,
 * because the final size is not known beforehand.
 */
#include "framework/assets/brotli_codec.h"

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <memory>
#include <stdexcept>

namespace vornhal::framework {

std::string brotli_compress(std::string_view data, int quality, int window_bits) {
  std::string out(BrotliEncoderMaxCompressedSize(data.size()), '\0');
  if (out.empty()) out.resize(data.size() + 1024);
  // Holds the capacity going in and the compressed length coming out.
  std::size_t out_size = out.size();
  if (!BrotliEncoderCompress(quality, window_bits, BROTLI_MODE_GENERIC, data.size(),
                             reinterpret_cast<const std::uint8_t*>(data.data()), &out_size,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    throw std::runtime_error("brotli compression failed");
  }
  out.resize(out_size);
  return out;
}

std::optional<std::string> brotli_decompress(std::string_view compressed) {
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> state(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
  // Throws rather than returning nullopt, which callers take to mean damaged data.
  if (!state) throw std::bad_alloc();

  std::string out;
  std::size_t available_in = compressed.size();
  const auto* next_in = reinterpret_cast<const std::uint8_t*>(compressed.data());
  constexpr std::size_t kChunk = 64 * 1024;
  for (;;) {
    const std::size_t used = out.size();
    // Grows by 64 KiB at first and by half once that is more: 64, 128, 192, then 288 KiB.
    out.resize(used + std::max<std::size_t>(kChunk, used / 2));
    std::size_t available_out = out.size() - used;
    auto* next_out = reinterpret_cast<std::uint8_t*>(out.data() + used);
    const BrotliDecoderResult result =
        BrotliDecoderDecompressStream(state.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
    // Cuts off the unwritten tail, so that out.size() is the true length when the next round
    // appends.
    out.resize(out.size() - available_out);
    // Bytes left after the end of the stream count as damage.
    if (result == BROTLI_DECODER_RESULT_SUCCESS) return available_in == 0 ? std::optional(out) : std::nullopt;
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) continue;
    return std::nullopt;  // error, or the input ended before the stream did
  }
}

}  // namespace vornhal::framework
