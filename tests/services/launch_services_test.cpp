// Opener and shell: which addresses reach the desktop's default handlers.
#include <gtest/gtest.h>

#include "service_test_app.h"
#include "services/opener/opener_service.h"
#include "services/shell/shell_service.h"

namespace vornhal::services {
namespace {

// Shared by both services through record, a free function with no state of its own. The list
// outlives each fixture, so services() has to clear it.
std::vector<std::string>& launched() {
  static std::vector<std::string> uris;
  return uris;
}
void record(const std::string& uri) { launched().push_back(uri); }

class LaunchServicesTest : public ::testing::Test {
 protected:
  static std::vector<std::unique_ptr<framework::Service>> services() {
    // Runs while app_ is being built, which googletest does anew for each test, so no address
    // carries over from the one before.
    launched().clear();
    std::vector<std::unique_ptr<framework::Service>> list;
    // An address a service accepts is handed to the recorder, so the list shows what would have
    // been launched.
    list.push_back(std::make_unique<OpenerService>(&record));
    list.push_back(std::make_unique<ShellService>(&record));
    return list;
  }
  testing::ServiceTestApp app_{services()};
};

TEST_F(LaunchServicesTest, OpenUrlTakesWebMailAndPhoneAddressesOnly) {
  for (const char* url :
       {"https://example.com/app/download", "http://127.0.0.1:8787/", "mailto:a@b.c", "tel:+911234"}) {
    auto reply = app_.call("plugin:opener|open_url", {{"url", url}});
    EXPECT_TRUE(reply.ok) << url << reply.payload;
  }
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "smb://host/share"}) {
    auto reply = app_.call("plugin:opener|open_url", {{"url", url}});
    EXPECT_FALSE(reply.ok) << url;
  }
  // The address alone would be accepted; naming a program to open it with is what gets the call
  // refused.
  EXPECT_FALSE(app_.call("plugin:opener|open_url", {{"url", "https://x.test"}, {"with", "/bin/sh"}}).ok);
  // An exact match, so it also proves that none of the refused calls reached the launcher.
  EXPECT_EQ(launched(), (std::vector<std::string>{"https://example.com/app/download", "http://127.0.0.1:8787/",
                                                  "mailto:a@b.c", "tel:+911234"}));
}

// An address the window refused to navigate to goes to the system's browser only as
// far as the opener's own address rules allow.
TEST_F(LaunchServicesTest, AnOutsideAddressTheWindowRefusedOpensUnderTheOpenersRules) {
  auto& refuse = app_.backend.window("main").callbacks.on_outside_navigation;
  ASSERT_TRUE(refuse);
  for (const char* address : {"https://outside.test/page", "http://127.0.0.1:8792/x", "file:///etc/passwd",
                              "javascript:alert(1)", "vornhal://elsewhere/", "data:text/html,x"}) {
    // No reply is looked at here, so a refusal shows only as an address missing from the list.
    refuse(address);
  }
  // Runs whatever the callback posted to the loop before the list is compared.
  app_.backend.run();
  EXPECT_EQ(launched(), (std::vector<std::string>{"https://outside.test/page", "http://127.0.0.1:8792/x"}));
}

TEST_F(LaunchServicesTest, OpenPathOnlyBelowTheTemporaryFolder) {
  std::filesystem::create_directories(app_.temp() / "mail");
  const auto file = app_.temp() / "mail" / "preview-1.pdf";
  std::ofstream(file) << "%PDF";
  ASSERT_TRUE(app_.call("plugin:opener|open_path", {{"path", file.string()}}).ok);
  ASSERT_EQ(launched().size(), 1u);
  EXPECT_EQ(launched()[0], "file://" + file.string());
  EXPECT_FALSE(app_.call("plugin:opener|open_path", {{"path", "/etc/hostname"}}).ok);
  // Inside the allowed folder but not on disk, so the location alone does not suffice.
  EXPECT_FALSE(app_.call("plugin:opener|open_path", {{"path", (app_.temp() / "missing.pdf").string()}}).ok);
  EXPECT_EQ(launched().size(), 1u);
}

TEST_F(LaunchServicesTest, ShellOpensOrderLinksButNeverOtherSchemes) {
  // Inside the desktop the page origin is the local scheme: refused, the page falls back to a new tab.
  EXPECT_FALSE(app_.call("plugin:shell|open", {{"path", "vornhal://localhost/enquiry/orders/1"}}).ok);
  EXPECT_TRUE(app_.call("plugin:shell|open", {{"path", "https://suite.test/enquiry/orders/1"}}).ok);
  for (const char* path : {"/usr/bin/xterm", "file:///bin/sh", "javascript:1", ""}) {
    EXPECT_FALSE(app_.call("plugin:shell|open", {{"path", path}}).ok) << path;
  }
  // One accepted call, one entry: the refused ones, the page's own scheme included, left no trace.
  EXPECT_EQ(launched(), std::vector<std::string>{"https://suite.test/enquiry/orders/1"});
}

}  // namespace
}  // namespace vornhal::services
