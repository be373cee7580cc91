// minisign public keys and signatures: parsing and verification (Ed25519 over a
// BLAKE2b-512 prehash, plus the signature over the trusted comment).
//
// Only prehashed signatures ("ED") are accepted; legacy signatures ("Ed") parse but
// never verify. Every failure throws MinisignError with a short description; callers
// add their own prefix ("bad updater pubkey: ", "signature verification failed: ", ...).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vornhal::minisign {

class MinisignError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kKeyIdBytes = 8;
inline constexpr std::size_t kPublicKeyBytes = 32;
inline constexpr std::size_t kSignatureBytes = 64;

using KeyId = std::array<std::uint8_t, kKeyIdBytes>;

struct PublicKey {
  KeyId key_id{};
  std::array<std::uint8_t, kPublicKeyBytes> key{};
};

enum class SignatureAlgorithm { Prehashed, Legacy };

struct Signature {
  SignatureAlgorithm algorithm = SignatureAlgorithm::Prehashed;
  KeyId key_id{};
  std::array<std::uint8_t, kSignatureBytes> signature{};
  std::string trusted_comment;  // the text after "trusted comment: "
  std::array<std::uint8_t, kSignatureBytes> global_signature{};
};

// Standard base64 (with padding, no white space) to bytes.
std::vector<std::uint8_t> decode_base64(std::string_view text);
std::string encode_base64(std::span<const std::uint8_t> bytes);

// Parses the text of a public-key file: "untrusted comment: ..." line, then the key line.
PublicKey parse_public_key_file(std::string_view text);

// Parses the text of a signature file: untrusted comment, signature line, trusted
// comment, global signature line.
Signature parse_signature_file(std::string_view text);

// The same from standard base64 of the whole file, as the updater settings and the
// update manifest carry them. The decoded bytes must be UTF-8 text.
PublicKey parse_public_key_base64(std::string_view base64_text);
Signature parse_signature_base64(std::string_view base64_text);

// Verifies data against the signature with the key; throws MinisignError when the
// signature is legacy, names another key, does not match the data, or its trusted
// comment is not signed by the key.
void verify(const PublicKey& key, const Signature& signature, std::span<const std::uint8_t> data);

// Key id as minisign prints it (upper-case hex of the little-endian 64-bit number).
std::string key_id_text(const KeyId& id);

}  // namespace vornhal::minisign
