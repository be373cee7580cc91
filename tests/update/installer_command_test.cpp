// `download_and_run_installer` against a loopback server, with installers signed by
// Debian's minisign tool; the installer is a small program that records its arguments.
#include <gtest/gtest.h>

#include <unistd.h>

#include "framework/dispatch/command_args.h"
#include "minisign.h"
#include "test_support.h"
#include "update_commands.h"

namespace vornhal::update_test {
namespace {

using framework::CommandError;

// Keys, signatures and installer bytes are made once for the suite and shared as statics; the
// server, the install directory and the settings are new for each test. A test may therefore
// change `settings_` without affecting the next one, but must leave the statics alone.
class InstallerCommandTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    keys_dir_ = new TempDir();
    release_key_ = make_key_pair(keys_dir_->path(), "release");
    other_key_ = make_key_pair(keys_dir_->path(), "other");
    installer_ = read_file(TEST_INSTALLER_PATH);
    // The signed file holds exactly the bytes that the server later hands out, so
    // `good_signature_` fits the body of `/installer`.
    write_file(keys_dir_->path() / "installer", installer_);
    good_signature_ = sign_file_base64(release_key_, keys_dir_->path() / "installer");
    legacy_signature_ = sign_file_base64(release_key_, keys_dir_->path() / "installer", /*legacy=*/true);
    other_key_signature_ = sign_file_base64(other_key_, keys_dir_->path() / "installer");
  }
  static void TearDownTestSuite() { delete keys_dir_; }

  void SetUp() override {
    server_.routes().Get("/installer", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(installer_, "application/octet-stream");
    });
    server_.routes().Get("/tampered", [](const httplib::Request&, httplib::Response& res) {
      std::string changed = installer_;
      // Flips one bit in the middle byte and keeps the length, so only the signature check can
      // notice the change.
      changed[changed.size() / 2] ^= 0x01;
      res.set_content(changed, "application/octet-stream");
    });
    server_.routes().Get("/redirect", [](const httplib::Request& req, httplib::Response& res) {
      // The target comes from the `to` query parameter, so each test chooses where the redirect
      // leads.
      res.set_redirect(req.get_param_value("to"), 307);
    });
    server_.start();
    // The settings follow start() because the allowed update host is the running server's own
    // address.
    settings_.updater_pubkey = release_key_.public_key_base64();
    settings_.temp_dir = install_dir_.path();
    settings_.update_hosts = update::UpdateHosts({server_.url("/")});
  }

  // Folds both outcomes into one string: "null" for a null result, the message for a CommandError.
  // Any other exception passes through and fails the test.
  std::string run(const nlohmann::json& args) {
    try {
      auto result = host::download_and_run_installer(args, settings_);
      return result.is_null() ? "null" : result.dump();
    } catch (const CommandError& e) {
      return e.what();
    }
  }

  nlohmann::json args(const std::string& path, const std::string& filename, const std::string& signature) {
    return {{"url", server_.url(path)}, {"filename", filename}, {"signature", signature}};
  }

  static inline TempDir* keys_dir_ = nullptr;
  static inline MinisignKeyPair release_key_, other_key_;
  static inline std::string installer_, good_signature_, legacy_signature_, other_key_signature_;

  TempDir install_dir_;
  LoopbackServer server_;
  host::UpdateCommandSettings settings_;
};

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool starts_with(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

TEST_F(InstallerCommandTest, WritesAndStartsAVerifiedInstallerWithQuietFlag) {
  // Surrounding white space of the manifest's signature is trimmed.
  EXPECT_EQ(run(args("/installer", "Vornhal Setup (1.1.78).exe", "\n " + good_signature_ + "\t\n")), "null");

  // The spaces and parentheses are dropped from the requested name, while its dots and digits
  // stay.
  const auto target = install_dir_.path() / "VornhalSetup1.1.78.exe";
  EXPECT_EQ(read_file(target), installer_);
  // The command returns without waiting for the installer to finish, so the test has to wait for
  // its record to appear.
  ASSERT_TRUE(wait_for_file(target.string() + ".args", 10000)) << "installer did not start";
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // The record holds the working directory and then the arguments: the installer runs in the
  // caller's directory and gets `/S` alone.
  EXPECT_EQ(read_file(target.string() + ".args"), std::string(cwd) + "\n/S\n");
}

TEST_F(InstallerCommandTest, PathSeparatorsAreDroppedSoTheFileStaysInTheTemporaryDirectory) {
  EXPECT_EQ(run(args("/installer", "../../evil.exe", good_signature_)), "null");
  // Only the slashes go. The four dots remain, and without a separator they are part of an
  // ordinary file name.
  EXPECT_EQ(read_file(install_dir_.path() / "....evil.exe"), installer_);
  EXPECT_TRUE(wait_for_file(install_dir_.path() / "....evil.exe.args", 10000));
}

TEST_F(InstallerCommandTest, RefusesBadSignaturesWithoutWritingAnything) {
  struct Case {
    const char* what;
    std::string path, signature, prefix, reason;
  };
  // The prefix tells which stage refused: "bad signature blob" means the text could not be parsed,
  // "signature verification failed" means it parsed but was not accepted for this key and data.
  const std::vector<Case> cases = {
      {"one changed byte", "/tampered", good_signature_, "signature verification failed: ", "does not match"},
      {"another key", "/installer", other_key_signature_, "signature verification failed: ", "key id"},
      {"legacy signature", "/installer", legacy_signature_, "signature verification failed: ", "legacy"},
      {"not base64", "/installer", "this is not base64!", "bad signature blob: ", "base64"},
      {"base64 of no signature", "/installer", base64("hello\n"), "bad signature blob: ", "signature file"},
  };
  for (const auto& c : cases) {
    auto text = run(args(c.path, "setup.exe", c.signature));
    EXPECT_TRUE(starts_with(text, c.prefix)) << c.what << ": " << text;
    // The search begins after the prefix, so the prefix's own words cannot satisfy the expected
    // reason.
    EXPECT_NE(text.find(c.reason, c.prefix.size()), std::string::npos) << c.what << ": " << text;
    // Checked after every case, so a file left behind is reported with the case that wrote it.
    EXPECT_TRUE(install_dir_.entries().empty()) << c.what;
  }
}

TEST_F(InstallerCommandTest, ABrokenBuiltInKeyIsReported) {
  // The keys are, in turn, no base64, a key file whose key line decodes to just two bytes, and
  // empty. The signature is good each time, so the error can only concern the key.
  for (std::string key : {std::string("%%%"), base64("untrusted comment: x\nRWQ=\n"), std::string()}) {
    settings_.updater_pubkey = key;
    auto text = run(args("/installer", "setup.exe", good_signature_));
    EXPECT_TRUE(starts_with(text, "bad updater pubkey: ")) << key << ": " << text;
  }
  EXPECT_TRUE(install_dir_.entries().empty());
}

TEST_F(InstallerCommandTest, EarlyRefusalsComeInOrderBeforeAnyDownload) {
  struct Case {
    std::string filename, signature, expected;
  };
  // A name of slashes and spaces is empty once cleaned. ".." needs a refusal of its own, since
  // dots survive the cleaning. The last signature is a no-break space and an ideographic space in
  // UTF-8, so trimming must cover more than ASCII white space.
  const std::vector<Case> cases = {
      {" / /  ", good_signature_, "invalid filename"},
      {"", " \n ", "invalid filename"},  // the name is tested first
      {"..", good_signature_, "invalid filename"},
      {"setup.exe", " \r\n\t ", "missing signature; refusing to install unsigned binary"},
      {"setup.exe", "\xC2\xA0\xE3\x80\x80", "missing signature; refusing to install unsigned binary"},
  };
  for (const auto& c : cases) EXPECT_EQ(run(args("/installer", c.filename, c.signature)), c.expected) << c.filename;
  EXPECT_EQ(server_.requests_seen(), 0);
  EXPECT_TRUE(install_dir_.entries().empty());
}

TEST_F(InstallerCommandTest, ArgumentsAreReadInOrderAndHttpFailuresReported) {
  // Both `url` and `filename` are wrong here, and the message about `url` shows that it is read
  // first.
  EXPECT_EQ(run({{"filename", 3}}),
            "invalid args `url` for command `download_and_run_installer`: command download_and_run_installer "
            "missing required key url");
  // "x" is no usable address, yet the complaint is about `filename`: the arguments are all read
  // before the address is judged.
  EXPECT_EQ(run({{"url", "x"}, {"filename", 3}}),
            "invalid args `filename` for command `download_and_run_installer`: invalid type: integer, expected a "
            "string");
  EXPECT_EQ(run(args("/missing", "setup.exe", good_signature_)), "HTTP 404 Not Found");
  // The two argument errors above sent nothing, so the 404 accounts for the single request.
  EXPECT_EQ(server_.requests_seen(), 1);
  EXPECT_TRUE(install_dir_.entries().empty());
}

// An installer address on an update host that redirects elsewhere: the other host is
// never asked and nothing is written, however well the signature would verify.
TEST_F(InstallerCommandTest, RefusesAnInstallerRedirectedOffTheUpdateHosts) {
  LoopbackServer other;
  other.routes().Get("/installer", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(installer_, "application/octet-stream");
  });
  other.start();

  EXPECT_EQ(run(args("/redirect?to=" + other.url("/installer"), "setup.exe", good_signature_)),
            "refused: " + other.url("/installer") + " is not an address of this application's update hosts");
  EXPECT_EQ(other.requests_seen(), 0);
  EXPECT_TRUE(install_dir_.entries().empty());
  // A redirect that stays on the update host is followed.
  EXPECT_EQ(run(args("/redirect?to=/installer", "setup.exe", good_signature_)), "null");
  EXPECT_TRUE(wait_for_file(install_dir_.path() / "setup.exe.args", 10000));
}

TEST(DefaultUpdateCommandSettings, BuildInTheConfiguredKeyAndTheUserTemporaryDirectory) {
  auto settings = host::default_update_command_settings();
  // The built-in key is the base64 of the whole key file, comment line included, not just of its
  // key line.
  EXPECT_EQ(settings.updater_pubkey, base64(read_file(PROJECT_UPDATER_PUBKEY_FILE)));
  EXPECT_NO_THROW(minisign::parse_public_key_base64(settings.updater_pubkey));
  EXPECT_EQ(settings.temp_dir, std::filesystem::temp_directory_path());
}

TEST(SanitizeInstallerFilename, KeepsOnlyAsciiLettersDigitsDashDotUnderscore) {
  // Letters and digits outside ASCII are dropped too: "Ünïcødé-٣.exe" keeps n, c, d, the dash and
  // ".exe". A result may be empty, as for " / ", and the command then answers "invalid filename".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"My Setup (2).exe", "MySetup2.exe"},
      {"../../evil.exe", "....evil.exe"},
      {"C:\\Windows\\x.exe", "CWindowsx.exe"},
      {"vornhal-1.1.78_x64.msi", "vornhal-1.1.78_x64.msi"},
      {".hidden", ".hidden"},
      {"Ünïcødé-٣.exe", "ncd-.exe"},
      {" / ", ""},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(host::sanitize_installer_filename(input), expected) << input;
}

}  // namespace
}  // namespace vornhal::update_test
