// Routing of page calls, permission refusals and the framework's own services, on
// the real generated configuration and capability.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app_fixture.h"

namespace vf = vornhal::framework;
namespace vt = vornhal::testing;
namespace fs = std::filesystem;

namespace {

// Stands in for a platform service: answers with what it received.
class EchoService : public vf::Service {
 public:
  // init_log is borrowed and may be null, which turns logging off. When given, the vector must
  // still exist when the app calls init.
  explicit EchoService(std::string name, std::vector<std::string>* init_log = nullptr)
      : name_(std::move(name)), init_log_(init_log) {}
  std::string name() const override { return name_; }
  void init(vf::App&) override {
    if (init_log_) init_log_->push_back(name_);
  }
  // Scope verdicts are reported, not enforced: a call that passed the permission check resolves
  // with ok even when pathAllowed is false. Tests can therefore tell a refused command from a
  // refused path.
  void handle(vf::ServiceCall& call, vf::Responder responder) override {
    if (call.operation == "fail") throw vf::CommandError("it failed");
    // The label is empty when the call carries no window.
    nlohmann::json out = {{"operation", call.operation}, {"window", call.window ? call.window->label() : ""}};
    // The field is added only when the argument is present, so a test that expects a verdict has
    // to pass the matching argument. A value that is not a string makes get throw.
    if (call.args.contains("path")) out["pathAllowed"] = call.scopes.allows_path(call.args["path"].get<std::string>());
    if (call.args.contains("url")) out["urlAllowed"] = call.scopes.allows_url(call.args["url"].get<std::string>());
    responder.resolve(out);
  }

 private:
  std::string name_;
  std::vector<std::string>* init_log_;
};

// The order matters: services are registered in this order, and the build test compares the
// initialisation log with it.
const char* kPlatformServices[] = {"clipboard-manager", "opener",  "fs",     "dialog", "shell", "store",
                                   "notification",      "updater", "process"};

// Gives a builder with an echo service under each platform name plus a small host command handler.
// The same log pointer goes to every echo service, so one vector shows their relative order.
vf::Builder builder_with_services(std::vector<std::string>* init_log = nullptr) {
  auto b = vf::default_builder();
  for (const char* name : kPlatformServices) b.service(std::make_unique<EchoService>(name, init_log));
  b.service(std::make_unique<EchoService>("window", init_log));
  // The return value says whether the command was taken. Returning false leaves the answer to the
  // dispatcher, which reports the command as not found.
  b.command_handler([](vf::CommandRequest& req) {
    if (req.command == "get_platform_key") {
      req.responder.resolve("windows-x86_64");
      return true;
    }
    if (req.command == "set_user_zoom") {
      // A missing or mistyped factor throws CommandError here, and its text becomes the error
      // reply of the call.
      const double factor = req.arguments().number("factor");
      // A positive factor such as 1.2 answers null; zero or a negative factor is sent back as the
      // payload.
      req.responder.resolve(factor > 0 ? nlohmann::json() : nlohmann::json(factor));
      return true;
    }
    if (req.command == "fetch_update_manifest") {
      const std::string url = req.arguments().string("url");
      // The lambda owns a copy of url because it can run after this handler has returned and the
      // local string is gone.
      req.app.spawn_answer(req.responder, [url]() -> nlohmann::json {
        // An exception thrown inside the task reaches the page as an error reply with this text,
        // just like one thrown directly in a handler.
        if (url.empty()) throw vf::CommandError("HTTP 404 Not Found");
        return "manifest of " + url;
      });
      return true;
    }
    return false;
  });
  return b;
}

}  // namespace

TEST(AppBuild, ServicesInitialiseInRegistrationOrderBeforeTheWindowAndSetupAfterIt) {
  std::vector<std::string> order;
  // Services and the setup function append to the same vector, so a single comparison covers their
  // order relative to each other.
  auto b = builder_with_services(&order);
  bool window_existed_at_setup = false;
  b.setup([&](vf::App& app) {
    // The lookup happens inside setup, because a check made after the build could not tell whether
    // the window came before or after it.
    window_existed_at_setup = app.window("main") != nullptr;
    order.push_back("setup");
  });
  // Constructing the fixture builds the app, so the service log and the setup flag are already
  // filled on the next line. The builder is moved away and must not be used again.
  vt::AppFixture f(std::move(b));
  EXPECT_TRUE(window_existed_at_setup);
  const std::vector<std::string> expected = {"clipboard-manager", "opener",  "fs",      "dialog", "shell", "store",
                                             "notification",      "updater", "process", "window", "setup"};
  EXPECT_EQ(order, expected);
  // The core services write nothing to the log, so their place ahead of the platform services is
  // checked through the list of names.
  const auto names = f.app->service_names();
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
            (std::vector<std::string>{"app", "event", "path"}));

  const auto& w = f.main_window();
  EXPECT_EQ(w.config.label, "main");
  EXPECT_EQ(w.config.title, "Vornhal - App for Work, Not for show");
  EXPECT_EQ(w.config.width, 800);
  EXPECT_FALSE(w.config.decorations);
  EXPECT_FALSE(w.config.drag_drop_enabled);
  EXPECT_FALSE(w.config.zoom_hotkeys_enabled);
  ASSERT_TRUE(w.config.icon);
  EXPECT_EQ(w.config.icon->pixels.size(), 4096u);
  // The core bridge script only: each platform service brings its own page script.
  ASSERT_EQ(w.scripts.size(), 1u);
  EXPECT_NE(w.scripts[0].find("__VORNHAL_INTERNALS__"), std::string::npos);
  EXPECT_NE(w.scripts[0].find("operation: operation"), std::string::npos);
  // The host page is served through the window's callback.
  EXPECT_EQ(w.callbacks.serve_asset("/human-resources/attendance").content_type, "text/html");
}

TEST(AppBuild, FailingSetupOrDuplicateServiceFailsTheBuild) {
  // Declared before the builders because build receives it by reference. Both builds below are
  // expected to throw, so neither yields an app that goes on using it.
  vt::FakeBackend backend;
  auto failing = vf::default_builder();
  // An exception from setup is expected to leave build with its type intact, not to be turned into
  // a half-built app.
  failing.setup([](vf::App&) { throw std::runtime_error("cannot read the window size"); });
  EXPECT_THROW(failing.build(vt::real_context(), backend), std::runtime_error);

  auto twice = vf::default_builder();
  // Registering the second service of the same name does not throw by itself; the clash is
  // reported by build, which is the only call wrapped in EXPECT_THROW.
  twice.service(std::make_unique<EchoService>("fs")).service(std::make_unique<EchoService>("fs"));
  EXPECT_THROW(twice.build(vt::real_context(), backend), std::runtime_error);
}

TEST(Dispatcher, RoutesCommandsAndAnswersUnknownNames) {
  vt::AppFixture f(builder_with_services());
  auto r = f.call("get_platform_key");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.payload, "windows-x86_64");
  EXPECT_TRUE(f.call("set_user_zoom", {{"factor", 1.2}}).ok);
  // A local page may call host commands, and the handler returns false for this name, so the
  // answer is not found instead of a permission refusal.
  EXPECT_EQ(vt::error_text(f.call("get_device_identity")), "Command get_device_identity not found");
  EXPECT_EQ(vt::error_text(f.call("set_user_zoom", nlohmann::json::object())),
            "invalid args `factor` for command `set_user_zoom`: command set_user_zoom missing required key factor");
  // The key has no grant, so the refusal comes before the service runs; otherwise the reply would
  // be EchoService's own text, it failed.
  EXPECT_EQ(vt::error_text(f.call("plugin:fs|fail", {})), "Command plugin:fs|fail not allowed by ACL");
}

TEST(Dispatcher, AsyncCommandsAnswerThroughTheEventLoop) {
  vt::AppFixture f(builder_with_services());
  // The reply is complete when call returns, although a spawned task produced it.
  auto ok = f.call("fetch_update_manifest", {{"url", "http://127.0.0.1/update.json"}});
  ASSERT_TRUE(ok.ok);
  EXPECT_EQ(ok.payload, "manifest of http://127.0.0.1/update.json");
  // An empty url makes the task throw, which covers the failing path of an asynchronous answer.
  EXPECT_EQ(vt::error_text(f.call("fetch_update_manifest", {{"url", ""}})), "HTTP 404 Not Found");
}

TEST(Permissions, CapabilityHoldsExactlyTheGrantedKeys) {
  const auto context = vt::real_context();
  ASSERT_EQ(context.capabilities.size(), 1u);
  const auto& cap = context.capabilities[0];
  EXPECT_EQ(cap.identifier, "main-capability");
  // There are 13 more grants than keys because a key can hold several grants; plugin:fs|read_file,
  // for one, has two.
  EXPECT_EQ(cap.commands.size(), 143u);
  EXPECT_EQ(cap.grant_count(), 156u);
  // Lists the scope ids of a key in grant order, with 0 standing for a grant that has no scope id.
  // For example, {0, 3} means one grant without a scope and one with scope 3. An unknown key makes
  // at throw, which fails the test.
  auto scopes_of = [&](const std::string& key) {
    std::vector<int> out;
    for (const auto& g : cap.commands.at(key)) out.push_back(g.scope_id ? static_cast<int>(*g.scope_id) : 0);
    return out;
  };
  EXPECT_EQ(scopes_of("plugin:fs|read_file"), (std::vector<int>{0, 1}));
  EXPECT_EQ(scopes_of("plugin:fs|open"), (std::vector<int>{2, 3}));
  EXPECT_EQ(scopes_of("plugin:fs|write_file"), (std::vector<int>{0, 3}));
  EXPECT_EQ(scopes_of("plugin:opener|open_path"), (std::vector<int>{4}));
  EXPECT_EQ(scopes_of("plugin:window|internal_toggle_maximize"), (std::vector<int>{0, 0}));
  // These two properties explain the refusals tested further down: a page from another origin
  // fails local_only, and a window with another label is not in the list.
  for (const auto& [key, grants] : cap.commands)
    for (const auto& g : grants) {
      EXPECT_TRUE(g.local_only);
      EXPECT_EQ(g.windows, std::vector<std::string>{"main"});
    }
  // Permissions are given by presence alone, so a key missing from the map is refused. Granting
  // one of these later must be a deliberate change to this list.
  for (const char* absent : {"plugin:window|show", "plugin:window|hide", "plugin:window|unminimize",
                             "plugin:window|set_focus", "plugin:window|set_always_on_top", "plugin:resources|close"})
    EXPECT_EQ(cap.commands.count(absent), 0u) << absent;
}

TEST(Permissions, WindowOperationsPassOrAreRefusedNamingTheKey) {
  vt::AppFixture f(builder_with_services());
  EXPECT_TRUE(f.call("plugin:window|minimize").ok);
  EXPECT_EQ(vt::error_text(f.call("plugin:window|hide")), "Command plugin:window|hide not allowed by ACL");
  EXPECT_EQ(vt::error_text(f.call("plugin:window|unminimize")), "Command plugin:window|unminimize not allowed by ACL");
  EXPECT_EQ(vt::error_text(f.call("plugin:resources|close")), "Command plugin:resources|close not allowed by ACL");
  // Another window label does not match the pattern "main".
  EXPECT_EQ(vt::error_text(f.call("plugin:window|minimize", {}, std::string(vf::kLocalOrigin), "other")),
            "Command plugin:window|minimize not allowed by ACL");
  // A name with the plugin prefix but no service or no operation is still handled as a service
  // call: it is refused by permission, not reported as an unknown host command.
  EXPECT_EQ(vt::error_text(f.call("plugin:", {})), "Command plugin: not allowed by ACL");
  EXPECT_EQ(vt::error_text(f.call("plugin:fs|", {})), "Command plugin:fs| not allowed by ACL");
}

TEST(Permissions, NonLocalPagesAreRefusedEverythingIncludingHostCommands) {
  vt::AppFixture f(builder_with_services());
  // The third origin starts with the text of a local-looking one, so a comparison by prefix would
  // let it through. The empty origin must not count as local either.
  for (const char* origin : {"https://evil.example", "http://127.0.0.1:8787", "vornhal://localhost.evil", ""}) {
    // get_device_identity has no handler, yet the expected text is the refusal. The origin is
    // therefore checked before the command is looked up, and a foreign page cannot learn which
    // commands exist.
    for (const char* cmd : {"plugin:window|minimize", "plugin:app|name", "plugin:fs|write_text_file", "set_user_zoom",
                            "get_platform_key", "get_device_identity"})
      EXPECT_EQ(vt::error_text(f.call(cmd, {{"factor", 1.0}}, origin)),
                std::string("Command ") + cmd + " not allowed by ACL")
          << origin;
  }
}

TEST(Permissions, FileSystemAndOpenerScopes) {
  vt::AppFixture f(builder_with_services());
  const fs::path temp = f.app->scope_environment().temp_dir;
  // The process id keeps test runs that happen at the same time out of each other's folder.
  const fs::path sub = temp / ("vornhal-dispatch-" + std::to_string(::getpid()));
  // The folder has to exist, because a path to a file not yet written is resolved through its
  // parent.
  fs::create_directories(sub);

  // Separates the two layers: r.ok says the command itself was permitted, and the returned value
  // is the scope verdict on the argument. A reply without the field counts as not allowed.
  auto allowed = [&](const std::string& key, const nlohmann::json& args, const char* field) {
    const auto r = f.call(key, args);
    EXPECT_TRUE(r.ok) << key << ": " << vt::error_text(r);
    return r.ok && r.payload.value(field, false);
  };
  EXPECT_TRUE(allowed("plugin:fs|write_text_file", {{"path", (temp / "mail.eml").string()}}, "pathAllowed"));
  // One level below the temporary folder is already too deep for this command, while write_file
  // below accepts the same folder.
  EXPECT_FALSE(allowed("plugin:fs|write_text_file", {{"path", (sub / "mail.eml").string()}}, "pathAllowed"));
  // The path starts inside the temporary folder but climbs out: with /tmp as that folder,
  // /tmp/sub/../../etc/x means /etc/x.
  EXPECT_FALSE(
      allowed("plugin:fs|write_text_file", {{"path", (sub / ".." / ".." / "etc" / "x").string()}}, "pathAllowed"));
  // write_file carries the narrowed scope 3: the temporary tree, and paths picked in a dialog.
  EXPECT_TRUE(allowed("plugin:fs|write_file", {{"path", (sub / "preview-1.pdf").string()}}, "pathAllowed"));
  // The file is not created; the echo service only reports the verdict on its path.
  const fs::path home_file = fs::path(std::getenv("HOME") ? std::getenv("HOME") : "/root") / "vornhal-backup.tgz";
  EXPECT_FALSE(allowed("plugin:fs|write", {{"path", home_file.string()}}, "pathAllowed"));
  // The same path was refused one line earlier, so the pick alone changes the verdict for write
  // and open. write_text_file still refuses it afterwards, because its scope does not take picked
  // paths into account.
  f.app->picked_paths().add(home_file);
  EXPECT_TRUE(allowed("plugin:fs|write", {{"path", home_file.string()}}, "pathAllowed"));
  EXPECT_TRUE(allowed("plugin:fs|open", {{"path", home_file.string()}}, "pathAllowed"));
  EXPECT_FALSE(allowed("plugin:fs|write_text_file", {{"path", home_file.string()}}, "pathAllowed"));

  EXPECT_TRUE(allowed("plugin:opener|open_path", {{"path", (sub / "preview-1.pdf").string()}}, "pathAllowed"));
  EXPECT_FALSE(allowed("plugin:opener|open_path", {{"path", "/etc/passwd"}}, "pathAllowed"));
  EXPECT_TRUE(allowed("plugin:opener|open_url", {{"url", "https://vornhal.example/app/download"}}, "urlAllowed"));
  // The command is granted, so the call succeeds; only the scheme of the address is turned down.
  EXPECT_FALSE(allowed("plugin:opener|open_url", {{"url", "file:///etc/passwd"}}, "urlAllowed"));
  fs::remove_all(sub);
}

TEST(CoreServices, AppAnswersIdentityAndEventsReachListeningPages) {
  vt::AppFixture f(builder_with_services());
  EXPECT_EQ(f.call("plugin:app|name").payload, "Vornhal");
  EXPECT_EQ(f.call("plugin:app|version").payload, "1.1.77");
  EXPECT_EQ(f.call("plugin:app|identifier").payload, f.app->config().identity.identifier);
  EXPECT_EQ(f.app->config().identity.identifier.find("vornhal") != std::string::npos, true);

  // The payload is the listener's id, which unlisten needs further down.
  const auto id = f.call("plugin:event|listen", {{"event", "vornhal:test"}, {"handler", 7}});
  ASSERT_TRUE(id.ok);
  EXPECT_TRUE(f.call("plugin:event|emit", {{"event", "vornhal:test"}, {"payload", {{"n", 1}}}}).ok);
  // Emitting without a listener is not an error, but nothing is delivered, so the count below
  // stays at 1.
  EXPECT_TRUE(f.call("plugin:event|emit", {{"event", "vornhal:unheard"}}).ok);
  // A reference to the window's live record, not a copy: it is read again after unlisten, and a
  // second delivery would raise the size to 2.
  auto& emitted = f.main_window().emitted;
  ASSERT_EQ(emitted.size(), 1u);
  EXPECT_EQ(emitted[0].first, "vornhal:test");
  EXPECT_EQ(emitted[0].second["n"], 1);

  EXPECT_TRUE(f.call("plugin:event|unlisten", {{"event", "vornhal:test"}, {"eventId", id.payload}}).ok);
  f.call("plugin:event|emit", {{"event", "vornhal:test"}});
  EXPECT_EQ(emitted.size(), 1u);
  // The name contains a space and an exclamation mark, and is rejected when listening starts.
  EXPECT_FALSE(f.call("plugin:event|listen", {{"event", "bad name!"}, {"handler", 1}}).ok);

  const auto temp = f.call("plugin:path|resolve_directory", {{"directory", "temp"}});
  ASSERT_TRUE(temp.ok);
  EXPECT_EQ(temp.payload, f.app->scope_environment().temp_dir.string());
  // Parts are joined and then normalised: /a, b and ../c give /a/b/../c, which shortens to /a/c.
  EXPECT_EQ(f.call("plugin:path|join", {{"paths", {"/a", "b", "../c"}}}).payload, "/a/c");
  EXPECT_EQ(f.call("plugin:path|basename", {{"path", "/a/b.txt"}, {"ext", ".txt"}}).payload, "b");
}

TEST(CoreServices, WindowEventsReachHostHandlersAndListeningPages) {
  vt::AppFixture f(builder_with_services());
  int seen = 0;
  // Only resizes are counted, so the Focused event raised below must leave seen at 1.
  f.app->on_window_event("main", [&](vf::Window&, const vf::WindowEvent& e) {
    if (e.kind == vf::WindowEventKind::Resized) ++seen;
  });
  f.call("plugin:event|listen", {{"event", std::string(vf::kEventResized)}, {"handler", 1}});
  auto& w = f.main_window();
  // Calls the callback directly, in place of a toolkit. Host handlers and listening pages are
  // served from this one event.
  w.callbacks.on_event(w, {vf::WindowEventKind::Resized, 1920, 1080, 1.0});
  w.callbacks.on_event(w, {vf::WindowEventKind::Focused});
  EXPECT_EQ(seen, 1);
  // Focused was raised too, but the page listens only for resizes, so one delivery is recorded.
  ASSERT_EQ(w.emitted.size(), 1u);
  EXPECT_EQ(w.emitted[0].second["width"], 1920);
}

// A page that listens for close requests decides the close itself; once another
// page has loaded (a reload that then fails to boot), its listeners are gone and
// the window manager's close closes the window again.
TEST(CoreServices, APageLoadDropsTheListenersOfThePageBefore) {
  vt::AppFixture f(builder_with_services());
  auto& w = f.main_window();
  f.call("plugin:event|listen", {{"event", std::string(vf::kEventCloseRequested)}, {"handler", 1}});
  f.call("plugin:event|listen", {{"event", std::string(vf::kEventResized)}, {"handler", 2}});
  // The callback answers true because a page listens for close requests, so the window stays open
  // and the page decides.
  EXPECT_TRUE(w.callbacks.keep_open_on_close_request(w));

  w.raise({vf::WindowEventKind::PageLoaded});
  EXPECT_FALSE(w.callbacks.keep_open_on_close_request(w));
  w.raise({vf::WindowEventKind::Resized, 1024, 768, 1.0});
  // Queued functions run before the check, so that a delivery still waiting in the queue could not
  // be mistaken for none.
  f.backend.drain();
  EXPECT_TRUE(w.emitted.empty());

  // The new page's own listeners count again.
  f.call("plugin:event|listen", {{"event", std::string(vf::kEventCloseRequested)}, {"handler", 1}});
  EXPECT_TRUE(w.callbacks.keep_open_on_close_request(w));
}

TEST(Configuration, CarriesIdentityBuildAndUpdaterSettings) {
  const auto c = vt::real_context();
  EXPECT_EQ(c.config.identity.product_name, "Vornhal");
  EXPECT_EQ(c.config.identity.main_binary_name, "vornhal");
  EXPECT_EQ(c.config.package.version.to_string(), "1.1.77");
  EXPECT_EQ(c.config.build.dev_server_url, "http://localhost:7001");
  EXPECT_EQ(c.config.build.frontend_dist, "../dist");
  // No content security policy is set in the configuration, so the value is empty.
  EXPECT_FALSE(c.config.security.csp);
  EXPECT_EQ(c.config.security.capabilities, std::vector<std::string>{"main-capability"});
  EXPECT_EQ(c.config.bundle_icons.size(), 5u);
  const auto updater = c.config.service_settings("updater");
  // ASSERT guards the index into endpoints on the next line.
  ASSERT_EQ(updater["endpoints"].size(), 1u);
  EXPECT_TRUE(updater["endpoints"][0].get<std::string>().ends_with("/downloads/update.json"));
  EXPECT_EQ(updater["pubkey"].get<std::string>().size(), 152u);
  EXPECT_EQ(updater["windows"]["installMode"], "quiet");
  EXPECT_EQ(c.config.services.size(), 1u);
  EXPECT_EQ(c.default_window_icon.width, 32u);
  EXPECT_EQ(c.default_window_icon.pixels.size(), 4096u);
  EXPECT_EQ(c.bridge_scripts.size(), 1u);  // the core bridge script; services bring their own
}
