// Fuzzes what a page can send: a command name with JSON args through the
// dispatcher (real configuration and capability), and path and URL scope matching.
//
// Input: first byte selects the target; the rest is "<name>\n<json args>" or
// "<pattern>\n<text>".
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/app.h"
#include "framework/assets/asset_server.h"
#include "framework/generated_context.h"
#include "framework/security/scope.h"
#include "support/fake_backend.h"

namespace vf = vornhal::framework;

namespace {

struct Harness {
  vornhal::testing::FakeBackend backend;
  std::unique_ptr<vf::App> app;
  vf::ScopeEnvironment env;
  Harness() {
    auto builder = vf::default_builder();
    builder.command_handler([](vf::CommandRequest& req) {
      if (req.command != "set_user_zoom") return false;
      req.responder.resolve(req.arguments().number("factor"));
      return true;
    });
    app = builder.build(vornhal::generated::create_app_context(vornhal::generated::embedded_asset_table()), backend);
    env.temp_dir = "/tmp";
    env.picked.add("/tmp/picked.tgz");
  }
};

Harness& harness() {
  static Harness h;
  return h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto newline = input.find('\n');
  const std::string_view first = input.substr(0, newline);
  const std::string_view second = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
  Harness& h = harness();

  switch (data[0] % 4) {
    case 0: {  // dispatcher
      auto args = nlohmann::json::parse(second, nullptr, false);
      if (args.is_discarded()) args = nlohmann::json::object();
      const std::string origin = (data[0] & 0x10) ? "https://elsewhere" : std::string(vf::kLocalOrigin);
      bool answered = false;
      h.app->dispatch({"main", origin, std::string(first), std::move(args)}, [&](vf::IpcReply r) {
        answered = true;
        if (!r.ok && !r.payload.is_string()) __builtin_trap();
      });
      h.backend.drain();
      h.backend.windows[0]->emitted.clear();
      if (!answered) __builtin_trap();  // every call of this harness is answered at once
      break;
    }
    case 1: {  // path scopes
      vf::Scope scope;
      scope.allow = {{{"path", std::string(first)}}};
      vf::ResolvedScopes scopes{{&scope}, nullptr, &h.env};
      const bool allowed = scopes.allows_path(std::string(second));
      // Nothing outside /tmp passes through a $TEMP pattern.
      if (allowed && first.starts_with("$TEMP")) {
        const auto canonical = vf::canonicalize_for_scope(std::string(second));
        if (!canonical || canonical->string().rfind("/tmp", 0) != 0) __builtin_trap();
      }
      break;
    }
    case 2:
      (void)vf::url_pattern_matches(first, second);
      (void)vf::glob_match(first.substr(0, 64), second, true);
      break;
    case 3:
      (void)h.app->serve_asset(input);
      break;
  }
  return 0;
}
