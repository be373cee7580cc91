/*
 * Reads minisign public keys and signatures and checks data against them with libsodium. Input
 * goes from base64 to text, from text to lines, and from lines to fixed-size fields, with any
 * deviation thrown as MinisignError. Verification then takes the parsed key and signature together
 * and returns normally only when both the data and the trusted comment pass. Parsing alone proves
 * nothing about who signed.
 */
#include "minisign.h"

#include <sodium.h>

#include "utf8_lossy.h"

#include <cstdio>
#include <cstring>

namespace vornhal::minisign {
namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment: ";
constexpr std::string_view kTrustedPrefix = "trusted comment: ";
// Tags are compared with case: "Ed" marks a key and also a legacy signature, while "ED" marks a
// signature over a hash of the data.
constexpr std::string_view kAlgPublicKey = "Ed";
constexpr std::string_view kAlgPrehashed = "ED";
constexpr std::string_view kAlgLegacy = "Ed";

void ensure_sodium() {
  // sodium_init returns 0 the first time, 1 when it was already done and -1 on failure. The static
  // runs it once; a failure is remembered and thrown on each use.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw MinisignError("libsodium could not be initialised");
}

// Splits into lines at "\n", dropping one trailing "\r" of each line.
std::vector<std::string_view> split_lines(std::string_view text) {
  // The views point into text and are valid only as long as it is. A final line break adds no
  // empty line: "a\nb\n" gives two lines, while "a\n\nb" gives three.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    auto end = text.find('\n');
    auto line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Decodes one base64 line and insists on its exact size, so callers can copy fields at fixed
// offsets without further length checks. The name in what is put in front of the error.
std::vector<std::uint8_t> decode_line(std::string_view line, std::size_t expected, std::string_view what) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = decode_base64(trim_blanks(line));
  } catch (const MinisignError& e) {
    throw MinisignError(std::string(what) + ": " + e.what());
  }
  if (bytes.size() != expected) {
    throw MinisignError(std::string(what) + " has " + std::to_string(bytes.size()) + " bytes, expected " +
                        std::to_string(expected));
  }
  return bytes;
}

void require_prefix(std::string_view line, std::string_view prefix, std::string_view what) {
  // substr stops at the end of a short line, so such a line fails the comparison instead of
  // reading past its end.
  if (line.substr(0, prefix.size()) != prefix) {
    throw MinisignError(std::string(what) + " should start with \"" + std::string(prefix) + "\"");
  }
}

}  // namespace

std::vector<std::uint8_t> decode_base64(std::string_view text) {
  ensure_sodium();
  // Four characters give three bytes; the extra 3 cover an incomplete last group, so 5 characters
  // get room for 6 bytes.
  std::vector<std::uint8_t> out(text.size() / 4 * 3 + 3);
  std::size_t out_len = 0;
  const char* end = nullptr;
  int rc = sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &out_len, &end,
                             sodium_base64_VARIANT_ORIGINAL);
  // When asked for the end position, libsodium does not treat leftover characters as an error, so
  // the position is compared too: "QUJD!" decodes three bytes, stops at 4 and is refused.
  if (rc != 0 || end != text.data() + text.size()) {
    std::size_t at = end ? static_cast<std::size_t>(end - text.data()) : 0;
    throw MinisignError("invalid base64 at position " + std::to_string(at));
  }
  out.resize(out_len);
  return out;
}

std::string encode_base64(std::span<const std::uint8_t> bytes) {
  ensure_sodium();
  // The computed length includes the terminating NUL, 5 for three bytes, so the string is cut to
  // its 4 characters afterwards.
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  out.resize(std::strlen(out.c_str()));
  return out;
}

std::string key_id_text(const KeyId& id) {
  std::string text;
  char hex[3];
  // The id is stored with its lowest byte first, so it is printed from the back: 34 12 followed by
  // zero bytes gives "1234" once the leading zeros are gone.
  for (auto it = id.rbegin(); it != id.rend(); ++it) {
    std::snprintf(hex, sizeof hex, "%02X", *it);
    text += hex;
  }
  // Written like the minisign tool writes it in its comment lines: no leading zeros.
  auto first = text.find_first_not_of('0');
  // An id of nothing but zeros still needs one digit.
  return first == std::string::npos ? "0" : text.substr(first);
}

PublicKey parse_public_key_file(std::string_view text) {
  auto lines = split_lines(text);
  if (lines.size() < 2) throw MinisignError("public key file needs a comment line and a key line");
  require_prefix(lines[0], kUntrustedPrefix, "untrusted comment");
  // Blank lines after the key are tolerated, any other text is refused.
  for (std::size_t i = 2; i < lines.size(); ++i) {
    if (!trim_blanks(lines[i]).empty()) throw MinisignError("unexpected text after the key line");
  }
  auto bytes = decode_line(lines[1], kAlgPublicKey.size() + kKeyIdBytes + kPublicKeyBytes, "key line");
  if (std::string_view(reinterpret_cast<const char*>(bytes.data()), 2) != kAlgPublicKey) {
    throw MinisignError("unsupported key algorithm");
  }
  PublicKey key;
  // The line holds a two-byte tag, then the key id, then the key; decode_line has already
  // confirmed the total length.
  std::memcpy(key.key_id.data(), bytes.data() + 2, kKeyIdBytes);
  std::memcpy(key.key.data(), bytes.data() + 2 + kKeyIdBytes, kPublicKeyBytes);
  return key;
}

Signature parse_signature_file(std::string_view text) {
  auto lines = split_lines(text);
  if (lines.size() < 4) {
    throw MinisignError(
        "signature file needs an untrusted comment, a signature, a trusted comment and a "
        "global signature");
  }
  require_prefix(lines[0], kUntrustedPrefix, "untrusted comment");
  auto sig = decode_line(lines[1], 2 + kKeyIdBytes + kSignatureBytes, "signature line");
  require_prefix(lines[2], kTrustedPrefix, "trusted comment");
  auto global = decode_line(lines[3], kSignatureBytes, "global signature line");
  for (std::size_t i = 4; i < lines.size(); ++i) {
    if (!trim_blanks(lines[i]).empty()) throw MinisignError("unexpected text after the global signature");
  }

  Signature out;
  // The tag decides how the signature was made. Legacy signatures are parsed without complaint and
  // turned down later in verify.
  std::string_view alg(reinterpret_cast<const char*>(sig.data()), 2);
  if (alg == kAlgPrehashed) {
    out.algorithm = SignatureAlgorithm::Prehashed;
  } else if (alg == kAlgLegacy) {
    out.algorithm = SignatureAlgorithm::Legacy;
  } else {
    throw MinisignError("unsupported signature algorithm");
  }
  std::memcpy(out.key_id.data(), sig.data() + 2, kKeyIdBytes);
  std::memcpy(out.signature.data(), sig.data() + 2 + kKeyIdBytes, kSignatureBytes);
  // Kept exactly as written, inner and trailing blanks included, because the global signature
  // covers these bytes.
  out.trusted_comment = std::string(lines[2].substr(kTrustedPrefix.size()));
  std::memcpy(out.global_signature.data(), global.data(), kSignatureBytes);
  return out;
}

namespace {

// Undoes the outer of two base64 layers: the whole file is encoded as one string, and its key or
// signature line is encoded again inside. The UTF-8 check keeps malformed bytes out of the trusted
// comment.
std::string decode_base64_text(std::string_view base64_text) {
  auto bytes = decode_base64(base64_text);
  std::string text(bytes.begin(), bytes.end());
  if (!update::is_valid_utf8(text)) throw MinisignError("decoded data is not UTF-8 text");
  return text;
}

}  // namespace

PublicKey parse_public_key_base64(std::string_view base64_text) {
  return parse_public_key_file(decode_base64_text(base64_text));
}

Signature parse_signature_base64(std::string_view base64_text) {
  return parse_signature_file(decode_base64_text(base64_text));
}

void verify(const PublicKey& key, const Signature& signature, std::span<const std::uint8_t> data) {
  ensure_sodium();
  if (signature.algorithm != SignatureAlgorithm::Prehashed) {
    throw MinisignError("legacy (not prehashed) signatures are not accepted");
  }
  // Comparing ids first gives a wrong key its own message, naming both ids, instead of a plain
  // mismatch.
  if (signature.key_id != key.key_id) {
    throw MinisignError("signature key id " + key_id_text(signature.key_id) + " does not match public key id " +
                        key_id_text(key.key_id));
  }

  std::array<std::uint8_t, crypto_generichash_BYTES_MAX> digest{};
  // An unkeyed BLAKE2b hash at its full 64 bytes; the signature below is checked over this digest
  // and not over the data itself.
  crypto_generichash(digest.data(), digest.size(), data.data(), data.size(), nullptr, 0);
  if (crypto_sign_verify_detached(signature.signature.data(), digest.data(), digest.size(), key.key.data()) != 0) {
    throw MinisignError("the signature does not match the data");
  }

  // The global signature covers the signature bytes followed by the comment, in that order. This
  // ties the comment to this one signature, so a comment taken from another file fails.
  std::vector<std::uint8_t> signed_comment(signature.signature.begin(), signature.signature.end());
  signed_comment.insert(signed_comment.end(), signature.trusted_comment.begin(), signature.trusted_comment.end());
  if (crypto_sign_verify_detached(signature.global_signature.data(), signed_comment.data(), signed_comment.size(),
                                  key.key.data()) != 0) {
    throw MinisignError("the trusted comment's signature is invalid");
  }
}

}  // namespace vornhal::minisign
