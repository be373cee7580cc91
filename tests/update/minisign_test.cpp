// The minisign verifier against keys and signatures made by Debian's minisign tool.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "minisign.h"
#include "test_support.h"

namespace vornhal::update_test {
namespace {

// The span only refers to the string's bytes, so the string must outlive it.
std::span<const std::uint8_t> bytes_of(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Gives the signature file as editable text; tests change it and encode it again with base64().
std::string decode_text(const std::string& b64) {
  auto bytes = minisign::decode_base64(b64);
  return {bytes.begin(), bytes.end()};
}

// The key pair, data and signature are made once with the tool and shared by the tests, which edit
// copies and never the statics.
class MinisignTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir();
    key_ = make_key_pair(dir_->path(), "release");
    data_ = "installer payload \x01\x02\xff";
    write_file(dir_->path() / "data.bin", data_);
    signature_b64_ = sign_file_base64(key_, dir_->path() / "data.bin");
  }
  static void TearDownTestSuite() { delete dir_; }

  // Parsing happens outside the try block, so a signature that cannot even be parsed fails the
  // test instead of passing as the expected refusal. Only an error from verify() whose message
  // contains `fragment` counts.
  static void expect_verify_error(const std::string& signature_b64, const std::string& data,
                                  const std::string& fragment) {
    auto key = minisign::parse_public_key_base64(key_.public_key_base64());
    auto signature = minisign::parse_signature_base64(signature_b64);
    try {
      minisign::verify(key, signature, bytes_of(data));
      FAIL() << "verified, expected an error containing " << fragment;
    } catch (const minisign::MinisignError& e) {
      EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
    }
  }

  static inline TempDir* dir_ = nullptr;
  static inline MinisignKeyPair key_;
  static inline std::string data_;
  static inline std::string signature_b64_;
};

TEST_F(MinisignTest, VerifiesAPrehashedSignatureOfTheTool) {
  auto key = minisign::parse_public_key_base64(key_.public_key_base64());
  auto signature = minisign::parse_signature_base64(signature_b64_);
  EXPECT_EQ(signature.algorithm, minisign::SignatureAlgorithm::Prehashed);
  EXPECT_NO_THROW(minisign::verify(key, signature, bytes_of(data_)));
  // The key id in the tool's comment line is the one we read from the key line.
  EXPECT_NE(read_file(key_.public_key_file).find(minisign::key_id_text(key.key_id)), std::string::npos);
}

TEST_F(MinisignTest, ATamperedTrustedCommentIsRefused) {
  std::string text = decode_text(signature_b64_);
  // The untrusted comment may change freely; the trusted one may not.
  auto untrusted = text.find("untrusted comment: ");
  // The comment has to open the file, because the insertion below uses an offset counted from the
  // start.
  ASSERT_EQ(untrusted, 0u);
  text.insert(std::string("untrusted comment: ").size(), "edited ");
  EXPECT_NO_THROW(minisign::verify(minisign::parse_public_key_base64(key_.public_key_base64()),
                                   minisign::parse_signature_base64(base64(text)), bytes_of(data_)));
  // The leading newline matters: "trusted comment: " alone would already match inside "untrusted
  // comment: " on the first line.
  auto at = text.find("\ntrusted comment: ");
  ASSERT_NE(at, std::string::npos);
  text.insert(at + std::string("\ntrusted comment: ").size(), "x");
  // The data is unchanged, so the refusal must come from the check of the comment and not from
  // that of the data.
  expect_verify_error(base64(text), data_, "trusted comment");
}

TEST_F(MinisignTest, SignatureMustMatchTheDataExactly) {
  // One byte too many and no data at all must both fail; the empty input gets no special
  // treatment.
  expect_verify_error(signature_b64_, data_ + "!", "does not match the data");
  expect_verify_error(signature_b64_, "", "does not match the data");
}

TEST(MinisignParse, ReadsTheProjectKeyFile) {
  std::string file = read_file(PROJECT_UPDATER_PUBKEY_FILE);
  auto key = minisign::parse_public_key_file(file);
  auto first_line = file.substr(0, file.find('\n'));
  EXPECT_EQ(first_line, "untrusted comment: minisign public key " + minisign::key_id_text(key.key_id));
  // 152 base64 characters stand for 112 to 114 bytes, so an additional or missing line in the key
  // file would show here.
  EXPECT_EQ(base64(file).size(), 152u);
}

TEST(MinisignParse, RefusesMalformedInput) {
  // The baseline must parse first; otherwise the variants below could fail for a reason they all
  // share.
  const std::string good_key = "untrusted comment: k\nRWS3XlUxsxcwPaAZ1XOPQhzrVjV7E4jPreCY7a51s84uML19hEQW4zjo\n";
  ASSERT_NO_THROW(minisign::parse_public_key_file(good_key));
  // CRLF line ends are read like LF.
  EXPECT_NO_THROW(minisign::parse_public_key_file(
      "untrusted comment: k\r\nRWS3XlUxsxcwPaAZ1XOPQhzrVjV7E4jPreCY7a51s84uML19hEQW4zjo\r\n"));

  // The short key lacks its last two characters, leaving 54, which is not a multiple of four.
  // "!!!!" has a valid length but uses characters outside the base64 alphabet.
  const std::vector<std::string> bad_keys = {
      "",
      "RWS3XlUxsxcwPaAZ1XOPQhzrVjV7E4jPreCY7a51s84uML19hEQW4zjo\n",                      // no comment line
      "comment: k\nRWS3XlUxsxcwPaAZ1XOPQhzrVjV7E4jPreCY7a51s84uML19hEQW4zjo\n",          // wrong prefix
      "untrusted comment: k\nRWS3XlUxsxcwPaAZ1XOPQhzrVjV7E4jPreCY7a51s84uML19hEQW4z\n",  // short
      "untrusted comment: k\n!!!!\n",
  };
  for (const auto& text : bad_keys)
    EXPECT_THROW(minisign::parse_public_key_file(text), minisign::MinisignError) << text;

  // The comment line is there but no signature follows it.
  EXPECT_THROW(minisign::parse_signature_file("untrusted comment: s\n"), minisign::MinisignError);
  EXPECT_THROW(minisign::decode_base64("abc"), minisign::MinisignError);             // no padding
  EXPECT_THROW(minisign::decode_base64("YWJj\n"), minisign::MinisignError);          // white space
  // "//79" is valid base64 for the bytes FF FE FD, so decoding succeeds and the refusal comes from
  // the later text check.
  EXPECT_THROW(minisign::parse_public_key_base64("//79"), minisign::MinisignError);  // not UTF-8 text
}

TEST(MinisignParse, KeyIdTextMatchesTheToolWithoutLeadingZeros) {
  // Little-endian bytes of 0x0F05339C530A6588: the tool prints it with no leading zero.
  minisign::KeyId id{0x88, 0x65, 0x0A, 0x53, 0x9C, 0x33, 0x05, 0x0F};
  // Reading the bytes from last to first gives the sixteen digits 0F05339C530A6588, and dropping
  // the leading zero leaves fifteen.
  EXPECT_EQ(minisign::key_id_text(id), "F05339C530A6588");
  // Dropping zeros must stop at the last digit, so an id of zero prints as "0" and not as an empty
  // string.
  EXPECT_EQ(minisign::key_id_text(minisign::KeyId{}), "0");
}

}  // namespace
}  // namespace vornhal::update_test
