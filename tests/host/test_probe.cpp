#include "test_probe.h"

#include <cstdio>

#include "host_commands.h"

namespace vornhal::host {
namespace {

constexpr const char* kProbeScript = R"JS((function () {
  if (window.top !== window) return;
  window.addEventListener('load', async function () {
    const internals = window.__VORNHAL_INTERNALS__;
    const get = async function (path) {
      const r = await fetch(path);
      return { status: r.status, type: r.headers.get('content-type'), body: await r.text() };
    };
    const attempt = async function (cmd, args) {
      try { return { ok: true, value: await internals.invoke(cmd, args) }; }
      catch (e) { return { ok: false, error: String(e) }; }
    };
    const report = {
      href: location.href,
      hasApi: typeof window.__VORNHAL__ === 'object' && window.__VORNHAL__ !== null,
      root: await get('/'),
      deep: await get('/human-resources/attendance'),
      platformKey: await attempt('get_platform_key', {}),
      setZoom: await attempt('set_user_zoom', { factor: 1.2 }),
      zoomMissingFactor: await attempt('set_user_zoom', {}),
      deviceIdentity: await attempt('get_device_identity', {}),
      windowHide: await attempt('plugin:window|hide', {}),
      windowMaximized: await attempt('plugin:window|is_maximized', { label: 'main' }),
      windowSize: await attempt('plugin:window|inner_size', { label: 'main' }),
    };
    internals.invoke('probe_report', report);
  });
})();)JS";

class ProbeService final : public framework::Service {
 public:
  std::string name() const override { return "test-probe"; }
  std::vector<std::string> page_scripts() const override { return {kProbeScript}; }
  void handle(framework::ServiceCall& call, framework::Responder) override { throw framework::unknown_operation(call); }
};

}  // namespace

void install_test_probe(framework::Builder& builder) {
  builder.service(std::make_unique<ProbeService>());
  builder.command_handler([](framework::CommandRequest& request) {
    if (request.command != "probe_report") return handle_command(request);
    nlohmann::json report = request.args;
    report["services"] = request.app.service_names();
    std::printf("%s%s\n", kProbeReportPrefix, report.dump().c_str());
    std::fflush(stdout);
    request.responder.resolve(nullptr);
    // The window closes like a user's close; nothing else may keep the process alive.
    if (framework::Window* window = request.app.window("main")) window->destroy();
    return true;
  });
}

}  // namespace vornhal::host
