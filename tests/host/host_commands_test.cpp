// The host's commands and zoom handling through the real dispatcher, on a
// backend without a toolkit.
#include <gtest/gtest.h>

#include "host_commands.h"
#include "main_window.h"
#include "support/fake_backend.h"

namespace vornhal::host {
namespace {

using framework::WindowEvent;
using framework::WindowEventKind;
using testing::FakeBackend;
using testing::FakeWindow;

// A test calls build() first, then sends commands with call() or raises events on the window
// labelled "main". Tests that need an unusual window at setup set backend_.before_setup before
// build(), because the window is created and set up inside it.
class HostCommandsTest : public ::testing::Test {
 protected:
  void build() {
    framework::ApplicationContext context;
    framework::WindowConfig main;
    main.label = "main";
    context.config.windows.push_back(main);
    app_ = framework::default_builder()
               .setup(setup_main_window)
               .command_handler(handle_command)
               .build(std::move(context), backend_);
  }

  FakeWindow& window() { return backend_.window("main"); }

  // Dispatches as the main window from the local origin, then drains the backend's queue so that a
  // reply delivered by posted work has arrived before it is read. If there is none, the test is
  // marked failed and gets a failed reply, so it can go on without reading an empty optional.
  framework::IpcReply call(const std::string& command, nlohmann::json args) {
    std::optional<framework::IpcReply> answer;
    app_->dispatch({"main", std::string(framework::kLocalOrigin), command, std::move(args)},
                   [&](framework::IpcReply reply) { answer = std::move(reply); });
    backend_.run();
    EXPECT_TRUE(answer.has_value()) << command;
    return answer.value_or(framework::IpcReply{false, "no answer"});
  }

  // Declared before app_ and therefore destroyed after it, so the backend outlives the app built
  // on it.
  FakeBackend backend_;
  std::unique_ptr<framework::App> app_;
};

TEST_F(HostCommandsTest, SetupAppliesTheFirstZoomAndSwitchesSwipeOn) {
  // 2560 pixels at scale 1.5 give the base 1.0; the fake's default of 800 pixels at scale 1.0
  // would give 0.9.
  backend_.before_setup = [](FakeWindow& w) {
    w.width = 2560;
    w.scale = 1.5;
  };
  build();
  EXPECT_DOUBLE_EQ(window().zoom, 1.0);
  EXPECT_TRUE(window().swipe);
  ASSERT_NE(app_->state().get<UserZoomState>(), nullptr);
  EXPECT_DOUBLE_EQ(app_->state().get<UserZoomState>()->get(), 1.0);
}

TEST_F(HostCommandsTest, SetupFailsWhenTheWindowCannotBeReadOrZoomed) {
  // Each case makes one window call throw. The hook arms the failure before setup runs, and the
  // exception has to come out of build().
  for (auto breaks : std::vector<std::function<void(FakeWindow&)>>{[](FakeWindow& w) { w.size_unreadable = true; },
                                                                   [](FakeWindow& w) { w.scale_unreadable = true; },
                                                                   [](FakeWindow& w) { w.zoom_fails = true; }}) {
    FakeBackend backend;
    backend.before_setup = breaks;
    framework::ApplicationContext context;
    context.config.windows.push_back(framework::WindowConfig{});
    EXPECT_THROW(framework::default_builder().setup(setup_main_window).build(std::move(context), backend),
                 std::exception);
  }
}

TEST_F(HostCommandsTest, SetUserZoomStoresTheClampedFactorAndAppliesTheBase) {
  build();
  // 1920 pixels at scale 1.25 give the base 1.0, so in the cases below the applied zoom equals the
  // stored factor.
  window().width = 1920;
  window().scale = 1.25;
  struct Case {
    double factor, stored, zoom;
  };
  // 0.3 is raised to 0.5 and 4 lowered to 3.0, but 0 and -1 become 1.0 and not the lower bound.
  for (const Case& c :
       {Case{1.2, 1.2, 1.2}, Case{0.3, 0.5, 0.5}, Case{4, 3.0, 3.0}, Case{0, 1.0, 1.0}, Case{-1, 1.0, 1.0}}) {
    auto reply = call("set_user_zoom", {{"factor", c.factor}});
    EXPECT_TRUE(reply.ok) << reply.payload;
    EXPECT_EQ(reply.payload, nullptr);
    EXPECT_DOUBLE_EQ(app_->state().get<UserZoomState>()->get(), c.stored) << c.factor;
    EXPECT_DOUBLE_EQ(window().zoom, c.zoom) << c.factor;
  }
  // One pixel below 1920 the base drops to 0.9, so 1.2 × 0.9 = 1.08 is applied.
  window().width = 1919;
  call("set_user_zoom", {{"factor", 1.2}});
  EXPECT_NEAR(window().zoom, 1.08, 1e-12);
  window().size_unreadable = true;  // unreadable counts as narrow
  // Wide enough for the base 1.0 if it could be read, so the 0.9 below can come only from the
  // failed read.
  window().width = 2560;
  call("set_user_zoom", {{"factor", 1.0}});
  EXPECT_DOUBLE_EQ(window().zoom, 0.9);
}

TEST_F(HostCommandsTest, SetUserZoomErrors) {
  build();
  EXPECT_EQ(call("set_user_zoom", nlohmann::json::object()).payload,
            "invalid args `factor` for command `set_user_zoom`: command set_user_zoom missing required key factor");
  auto wrong_type = call("set_user_zoom", {{"factor", "big"}});
  EXPECT_FALSE(wrong_type.ok);
  EXPECT_NE(wrong_type.payload.get<std::string>().find("invalid args `factor` for command `set_user_zoom`"),
            std::string::npos);
  // A failing zoom setter is the command's error; the stored factor stays.
  window().zoom_fails = true;
  auto failed = call("set_user_zoom", {{"factor", 2.0}});
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.payload, "zoom refused");
  // The new factor is kept although applying it failed; the value before this call was 1.0.
  EXPECT_DOUBLE_EQ(app_->state().get<UserZoomState>()->get(), 2.0);
}

TEST_F(HostCommandsTest, PlatformKeyAndUnknownNames) {
  build();
  EXPECT_EQ(call("get_platform_key", {}).payload, "windows-x86_64");
  // Names one letter short, one letter long or in other case must fail like an unknown one: a
  // command name is matched whole and with its case.
  for (const char* name : {"get_device_identity", "set_user_zoo", "get_platform_keys", "SET_USER_ZOOM"}) {
    auto reply = call(name, {});
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.payload, std::string("Command ") + name + " not found");
  }
  auto missing_url = call("fetch_update_manifest", {});
  EXPECT_EQ(
      missing_url.payload,
      "invalid args `url` for command `fetch_update_manifest`: command fetch_update_manifest missing required key url");
  auto missing_signature = call("download_and_run_installer", {{"url", "https://x/y"}, {"filename", "y"}});
  EXPECT_NE(missing_signature.payload.get<std::string>().find("missing required key signature"), std::string::npos);
}

TEST_F(HostCommandsTest, WindowEventsReapplyTheZoomOnResizeAndScaleChangeOnly) {
  build();
  call("set_user_zoom", {{"factor", 0.9}});
  window().width = 2000;
  // Width alone does not lift the base: 2000 pixels at scale 1.0 still give 0.9, and 0.9 × 0.9 =
  // 0.81.
  window().scale = 1.0;
  window().raise({WindowEventKind::Resized, 2000, 1200});
  EXPECT_NEAR(window().zoom, 0.81, 1e-12);
  // Dragged to a display at scale 1.5 while 2000 pixels wide.
  window().scale = 1.5;
  // The size in this event is 0 by 0 and does not count. With 2000 pixels at scale 1.5 the base
  // becomes 1.0, so the zoom is the stored 0.9.
  window().raise({WindowEventKind::ScaleFactorChanged, 0, 0, 1.5});
  EXPECT_NEAR(window().zoom, 0.9, 1e-12);
  // Resized below 1920.
  window().raise({WindowEventKind::Resized, 1900, 1200});
  // The fake window itself still reports 2000 pixels, so 0.81 shows that a resize goes by the
  // width carried in the event.
  EXPECT_NEAR(window().zoom, 0.81, 1e-12);
  // Focus and close requests leave the zoom alone; a failing setter is ignored.
  const int calls = window().zoom_calls;
  window().raise({WindowEventKind::Focused});
  window().raise({WindowEventKind::Blurred});
  window().raise({WindowEventKind::CloseRequested});
  // Counting calls also catches a zoom applied again with the same value, which comparing the
  // factor would miss.
  EXPECT_EQ(window().zoom_calls, calls);
  window().zoom_fails = true;
  EXPECT_NO_THROW(window().raise({WindowEventKind::Resized, 2000, 1200}));
  // Unreadable scale on resize gives base 0.9.
  window().zoom_fails = false;
  window().scale_unreadable = true;
  window().raise({WindowEventKind::Resized, 2500, 1200});
  EXPECT_NEAR(window().zoom, 0.81, 1e-12);
}

}  // namespace
}  // namespace vornhal::host
