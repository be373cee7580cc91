// The built-in updater's core against a loopback server and minisign signatures.
#include <gtest/gtest.h>

#include <numeric>

#include "release_version.h"
#include "test_support.h"
#include "updater_core.h"

namespace vornhal::update_test {
namespace {

using update::UpdaterCore;
using update::UpdaterError;

// Runs the call and returns the UpdaterError text for comparison. Other exception types pass
// through and fail the test, and a call that succeeds yields a marker that matches none of the
// expected messages.
std::string updater_error(const std::function<void()>& call) {
  try {
    call();
  } catch (const UpdaterError& e) {
    return e.what();
  }
  return "<no error>";
}

// The key pair, installer bytes and signature are made once per suite, since they need external
// processes and do not change; the manifest, install folder and server are new for each test.
// server_ is declared last and so destroyed first, which ends its thread before the manifest its
// handler reads goes away.
class UpdaterCoreTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Held by pointer so that the folder is created and removed at the suite's boundaries and not
    // during static initialization and destruction.
    keys_dir_ = new TempDir();
    key_ = make_key_pair(keys_dir_->path(), "release");
    installer_ = read_file(TEST_INSTALLER_PATH);
    write_file(keys_dir_->path() / "installer", installer_);
    signature_ = sign_file_base64(key_, keys_dir_->path() / "installer");
  }
  static void TearDownTestSuite() { delete keys_dir_; }

  void SetUp() override {
    // The manifest is serialized at request time, so a test can edit manifest_ and the next
    // check() sees the change.
    server_.routes().Get("/update.json", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(manifest_.dump(), "application/json");
    });
    server_.routes().Get("/dl/Vornhal Setup.exe", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(installer_, "application/octet-stream");
    });
    server_.start();
    // Filled in after start(), because the download address contains the port. The escaped space
    // and the query in that address exercise how the installer's file name is derived.
    manifest_ = {
        {"version", "1.1.78"},
        {"notes", "Faster stock ledger"},
        {"pub_date", "2026-12-01T00:00:00Z"},
        {"platforms",
         {{"windows-x86_64", {{"url", server_.url("/dl/Vornhal%20Setup.exe?token=1")}, {"signature", signature_}}}}}};
  }

  UpdaterCore make_core(std::vector<std::string> endpoints = {}) {
    update::UpdaterSettings settings;
    // Without arguments the core asks this fixture's own manifest; a test passes a list to try
    // failing or multiple endpoints.
    settings.endpoints = endpoints.empty() ? std::vector<std::string>{server_.url("/update.json")} : endpoints;
    settings.pubkey = key_.public_key_base64();
    settings.install_mode = "quiet";
    return UpdaterCore(settings, {"1.1.77", "windows-x86_64", install_dir_.path()});
  }

  static inline TempDir* keys_dir_ = nullptr;
  static inline MinisignKeyPair key_;
  static inline std::string installer_, signature_;

  nlohmann::json manifest_;
  TempDir install_dir_;
  LoopbackServer server_;
};

TEST_F(UpdaterCoreTest, ChecksDownloadsWithProgressVerifiesAndStartsQuietly) {
  // The first endpoint is meant to refuse the connection, so check() must go on to the second one
  // to find the update.
  auto core = make_core({"http://127.0.0.1:1/unreachable.json", server_.url("/update.json")});
  auto update = core.check();
  ASSERT_TRUE(update.is_object());
  EXPECT_EQ(update["version"], "1.1.78");
  EXPECT_EQ(update["currentVersion"], "1.1.77");
  EXPECT_EQ(update["body"], "Faster stock ledger");

  std::vector<nlohmann::json> events;
  // The rid from check() is what ties this download to the update found there.
  auto path = core.download_and_install(update["rid"].get<std::uint32_t>(),
                                        [&](const nlohmann::json& e) { events.push_back(e); });
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events.front(), (nlohmann::json{{"event", "Started"}, {"data", {{"contentLength", installer_.size()}}}}));
  EXPECT_EQ(events.back(), (nlohmann::json{{"event", "Finished"}}));
  std::size_t received = 0;
  // The bounds leave out the first and last events, checked above. Each event between them must be
  // Progress, and their chunk lengths must add up to the whole installer.
  for (std::size_t i = 1; i + 1 < events.size(); ++i) {
    ASSERT_EQ(events[i]["event"], "Progress");
    received += events[i]["data"]["chunkLength"].get<std::size_t>();
  }
  EXPECT_EQ(received, installer_.size());

  // The query is dropped and so is the percent sign, but not the digits after it:
  // "Vornhal%20Setup.exe" becomes "Vornhal20Setup.exe".
  EXPECT_EQ(path, install_dir_.path() / "Vornhal20Setup.exe");
  EXPECT_EQ(read_file(path), installer_);
  // The installer runs on its own after the call returns, so its output has to be waited for. It
  // renames the finished file into place, so once the file exists it can be read whole.
  ASSERT_TRUE(wait_for_file(path.string() + ".args", 10000));
  // The first line is the working directory and each argument follows on its own line, so the
  // surrounding newlines match "/S" only as a complete argument. That is the switch expected for
  // the "quiet" mode.
  EXPECT_NE(read_file(path.string() + ".args").find("\n/S\n"), std::string::npos);
}

TEST_F(UpdaterCoreTest, NothingNewerMeansNoUpdate) {
  // With 1.1.77 installed, these are the same version, an older one, a pre-release that ranks
  // below its own release, and an older one with a "v" prefix.
  for (const char* version : {"1.1.77", "1.1.76", "1.1.77-rc.1", "v1.0.0"}) {
    manifest_["version"] = version;
    EXPECT_TRUE(make_core().check().is_null()) << version;
  }
  manifest_["version"] = "v1.2.0";
  EXPECT_FALSE(make_core().check().is_null());
}

TEST_F(UpdaterCoreTest, ReportsUnusableManifests) {
  // No route serves this path, so the server itself answers 404.
  EXPECT_EQ(updater_error([&] { make_core({server_.url("/missing.json")}).check(); }),
            "could not fetch a valid update manifest: HTTP 404 Not Found");

  manifest_["platforms"].erase("windows-x86_64");
  EXPECT_NE(updater_error([&] { make_core().check(); }).find("windows-x86_64 was not found"), std::string::npos);

  // The edits to the manifest build on each other: this puts back the entry erased above, now with
  // an empty signature.
  manifest_["platforms"]["windows-x86_64"] = {{"url", "https://example.invalid/a.exe"}, {"signature", ""}};
  EXPECT_EQ(updater_error([&] { make_core().check(); }), "the platform entry has no `signature`");

  // The signature is still empty here, so the expected message also requires the version to be
  // checked before the platform entry.
  manifest_["version"] = "latest";
  EXPECT_EQ(updater_error([&] { make_core().check(); }), "the update manifest has no valid `version`");
}

TEST_F(UpdaterCoreTest, AForeignSignatureIsRefusedBeforeAnythingIsWritten) {
  // This pair is written into the install folder, so the folder is not empty and the later
  // comparison is against these key files.
  MinisignKeyPair other = make_key_pair(install_dir_.path(), "other");
  // The manifest carries a signature by the suite's key while this core is given the other public
  // key, so verification has to fail.
  auto core = [&] {
    update::UpdaterSettings settings{{server_.url("/update.json")}, other.public_key_base64(), "quiet"};
    return UpdaterCore(settings, {"1.1.77", "windows-x86_64", install_dir_.path()});
  }();
  // The check itself succeeds, because the mismatch only shows once the installer is downloaded.
  auto rid = core.check()["rid"].get<std::uint32_t>();
  auto before = install_dir_.entries();
  auto text = updater_error([&] { core.download_and_install(rid, {}); });
  // rfind with position 0 can match only at the start, so this tests for a prefix and leaves the
  // detailed reason open.
  EXPECT_EQ(text.rfind("signature verification failed: ", 0), 0u) << text;
  EXPECT_EQ(install_dir_.entries(), before);
  // After the refused download the id is still known but has nothing to install, which is reported
  // differently from an id that was never handed out.
  EXPECT_EQ(updater_error([&] { core.install(rid); }), "the update has not been downloaded");
  EXPECT_EQ(updater_error([&] { core.install(rid + 100); }), "no update with id " + std::to_string(rid + 100));
}

TEST(UpdaterSettings, ReadsTheConfiguredEntry) {
  auto settings = update::UpdaterSettings::from_json({{"endpoints", {"https://suite.example/downloads/update.json"}},
                                                      {"pubkey", "cHVi"},
                                                      {"windows", {{"installMode", "quiet"}}}});
  EXPECT_EQ(settings.endpoints.size(), 1u);
  EXPECT_EQ(settings.install_mode, "quiet");
  // Both a missing endpoint list and an empty one must be refused.
  EXPECT_THROW(update::UpdaterSettings::from_json(nlohmann::json::object()), UpdaterError);
  EXPECT_THROW(update::UpdaterSettings::from_json({{"endpoints", nlohmann::json::array()}, {"pubkey", "x"}}),
               UpdaterError);
}

TEST(ReleaseVersion, OrdersBySemanticVersionPrecedence) {
  // Each pair is older, then newer. Numeric parts compare as numbers, so beta.2 is below beta.11
  // although text order says otherwise; a numeric identifier ranks below an alphabetic one, and a
  // shorter pre-release ranks below the same one with more parts.
  const std::vector<std::pair<std::string, std::string>> older_newer = {
      {"1.1.77", "1.1.78"},
      {"1.1.77", "1.2.0"},
      {"1.9.9", "2.0.0"},
      {"1.1.78-beta", "1.1.78"},
      {"1.1.78-alpha", "1.1.78-beta"},
      {"1.1.78-beta.2", "1.1.78-beta.11"},
      {"1.1.78-1", "1.1.78-a"},
      {"1.1.78-beta", "1.1.78-beta.1"},
      {"1.1.9", "1.1.10"},
  };
  for (const auto& [a, b] : older_newer) {
    auto va = update::parse_release_version(a), vb = update::parse_release_version(b);
    ASSERT_TRUE(va && vb) << a << " " << b;
    // Both directions are checked, so a comparison that ignored the order of its arguments would
    // fail.
    EXPECT_LT(update::compare_release_versions(*va, *vb), 0) << a << " < " << b;
    EXPECT_GT(update::compare_release_versions(*vb, *va), 0) << b << " > " << a;
  }
  // The "v" prefix and the build metadata after "+" have no effect on precedence.
  EXPECT_EQ(update::compare_release_versions(*update::parse_release_version("v1.1.77+build.5"),
                                             *update::parse_release_version("1.1.77")),
            0);
  // In turn: empty, too few parts, too many, a leading zero, a part that is not a number, an empty
  // pre-release, and a character not allowed in one.
  for (const char* bad : {"", "1.1", "1.1.77.1", "01.1.1", "1.1.x", "1.1.1-", "1.1.1-be$ta"}) {
    EXPECT_FALSE(update::parse_release_version(bad)) << bad;
  }
}

TEST(InstallerFileName, UsesTheAddressesLastSegmentOrTheVersion) {
  EXPECT_EQ(update::installer_file_name("https://x/dl/Vornhal%20Setup.exe?t=1#f", "1.1.78"), "Vornhal20Setup.exe");
  EXPECT_EQ(update::installer_file_name("https://x/dl/", "1.1.78"), "vornhal-1.1.78-installer");
  // Once the query is cut off, the last segment is "..", which as a file name would mean the
  // parent folder, so the versioned name is used, as for an empty segment.
  EXPECT_EQ(update::installer_file_name("https://x/dl/..?q", "1.1.78"), "vornhal-1.1.78-installer");
}

}  // namespace
}  // namespace vornhal::update_test
