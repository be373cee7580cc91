/*
 * Turns the host into a build that tests itself: a script injected into the page exercises the
 * host from inside the web view and sends back what it saw, which is printed to standard output as
 * one prefixed line of JSON. install_test_probe connects the parts: a chooser that answers
 * download questions, a service that supplies the script, and a handler that tries the probe's
 * commands before the host's own. From then on the script leads, step by step, until probe_report
 * prints the result and closes the main window. The chooser and the commands share the list of
 * names asked for, guarded by a mutex.
 */
#include "test_probe.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/gtk/downloads.h"
#include "framework/gtk/gtk_web_window.h"
#include "host_commands.h"

namespace vornhal::host {
namespace {

// The members of report are awaited in the order written, and that order matters: levelAtStart is
// read before setZoom changes the zoom. Downloads are told apart by their position in the list of
// asked names (0 the blob, 1 the navigation, 2 the cancelled one), so each waits for the one
// before. waitFor gives up after 100 tries with 100 ms pauses, at least ten seconds, and returns
// null, so a step that never happens shows in the report instead of blocking it. The 15 is the
// length of "not for showing" in bytes.
constexpr const char* kProbeScript = R"JS((function () {
  if (window.top !== window) return;
  const widthAtStart = window.innerWidth;
  window.addEventListener('load', async function () {
    const internals = window.__VORNHAL_INTERNALS__;
    const sleep = function (ms) { return new Promise(function (r) { setTimeout(r, ms); }); };
    // With a stalled-fetch address set, the page only starts a manifest fetch
    // there, notes whether it is still waiting, and closes its window the way
    // it does once the user has confirmed quitting.
    const stalledUrl = await internals.invoke('probe_stalled_fetch_url', {});
    if (stalledUrl) {
      let settled = null;
      internals.invoke('fetch_update_manifest', { url: stalledUrl }).then(
        function (value) { settled = { ok: true, value: value }; },
        function (e) { settled = { ok: false, error: String(e) }; });
      await sleep(1000);
      await internals.invoke('probe_note', { stalledFetch: { url: stalledUrl, settledBeforeClose: settled } });
      internals.invoke('plugin:window|destroy', { label: 'main' });
      return;
    }
    const get = async function (path) {
      const r = await fetch(path);
      return { status: r.status, type: r.headers.get('content-type'), body: await r.text() };
    };
    const attempt = async function (cmd, args) {
      try { return { ok: true, value: await internals.invoke(cmd, args) }; }
      catch (e) { return { ok: false, error: String(e) }; }
    };
    const zoomTo = async function (factor) {
      const set = await attempt('set_user_zoom', { factor: factor });
      await sleep(300);
      return { set: set, innerWidth: window.innerWidth, level: await internals.invoke('probe_zoom_level', {}) };
    };
    // The store keeps a run counter: each run reports what the previous one left.
    const storeRun = async function () {
      const rid = await internals.invoke('plugin:store|load', { path: 'probe-store.json', options: { autoSave: true } });
      const previous = await internals.invoke('plugin:store|get', { rid: rid, key: 'runs' });
      const runs = (previous[1] ? previous[0] : 0) + 1;
      await internals.invoke('plugin:store|set', { rid: rid, key: 'runs', value: runs });
      await internals.invoke('plugin:store|set', { rid: rid, key: 'text', value: 'Notify ₹ "quoted"' });
      return { previous: previous, text: await internals.invoke('plugin:store|get', { rid: rid, key: 'text' }) };
    };
    const clipboard = async function () {
      const text = 'Vornhal ✓ clipboard ' + Date.now();
      const write = await attempt('plugin:clipboard-manager|write_text', { text: text });
      const read = await attempt('plugin:clipboard-manager|read_text', {});
      return { written: text, write: write, read: read };
    };
    const clickDownload = function (name, bytes) {
      const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
      const link = document.createElement('a');
      link.href = url;
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
    };
    const waitFor = async function (test) {
      for (let i = 0; i < 100; i++) {
        const value = await test();
        if (value) return value;
        await sleep(100);
      }
      return null;
    };
    const download = async function () {
      const bytes = new Uint8Array(256);
      for (let i = 0; i < 256; i++) bytes[i] = i;
      clickDownload('../reports/Q1 report.bin', bytes);
      const asked = await waitFor(async function () {
        const names = await internals.invoke('probe_downloads_asked', {});
        return names.length > 0 ? names : null;
      });
      const size = asked ? await waitFor(async function () {
        const n = await internals.invoke('probe_download_size', { name: asked[0] });
        return n === 256 ? n : null;
      }) : null;
      // A navigation to something the web view cannot show is saved, not shown.
      location.assign(URL.createObjectURL(new Blob(['not for showing'], { type: 'application/x-vornhal-probe' })));
      const navigated = await waitFor(async function () {
        const names = await internals.invoke('probe_downloads_asked', {});
        if (names.length < 2) return null;
        const n = await internals.invoke('probe_download_size', { name: names[1] });
        return n === 15 ? names[1] : null;
      });
      // A download the user cancels: nothing is written and the page carries on.
      clickDownload('cancel-me.txt', new Uint8Array([1, 2, 3]));
      const cancelled = await waitFor(async function () {
        const names = await internals.invoke('probe_downloads_asked', {});
        return names.length > 2 ? names : null;
      });
      await sleep(500);
      return { asked: cancelled || asked, size: size, navigated: navigated, href: location.href,
               afterCancel: await attempt('get_platform_key', {}) };
    };
    const report = {
      href: location.href,
      hasApi: typeof window.__VORNHAL__ === 'object' && window.__VORNHAL__ !== null,
      root: await get('/'),
      deep: await get('/human-resources/attendance'),
      platformKey: await attempt('get_platform_key', {}),
      widthAtStart: widthAtStart,
      levelAtStart: await internals.invoke('probe_zoom_level', {}),
      setZoom: await attempt('set_user_zoom', { factor: 1.2 }),
      zoomMissingFactor: await attempt('set_user_zoom', {}),
      deviceIdentity: await attempt('get_device_identity', {}),
      windowHide: await attempt('plugin:window|hide', {}),
      windowMaximized: await attempt('plugin:window|is_maximized', { label: 'main' }),
      windowSize: await attempt('plugin:window|inner_size', { label: 'main' }),
      // What the page reads before an OS notification to tell whether the window is in view.
      inView: {
        minimized: await attempt('plugin:window|is_minimized', { label: 'main' }),
        visible: await attempt('plugin:window|is_visible', { label: 'main' }),
        focused: await attempt('plugin:window|is_focused', { label: 'main' }),
        position: await attempt('plugin:window|outer_position', { label: 'main' }),
        size: await attempt('plugin:window|outer_size', { label: 'main' }),
        monitor: await attempt('plugin:window|current_monitor', { label: 'main' }),
      },
      zoomDouble: await zoomTo(2),
      zoomTooSmall: await zoomTo(0.1),
      store: await storeRun().catch(function (e) { return { error: String(e) }; }),
      clipboard: await clipboard(),
      menuNew: await attempt('plugin:menu|new', { kind: 'Menu', options: { id: 'probe' } }),
      menuPopup: await attempt('plugin:menu|popup', { rid: 1, kind: 'Menu' }),
      download: await download().catch(function (e) { return { error: String(e) }; }),
    };
    internals.invoke('probe_report', report);
  });
})();)JS";

// Exists to get the script into the page. It has no operations of its own, so a call addressed to
// it is answered as an unknown operation.
class ProbeService final : public framework::Service {
 public:
  std::string name() const override { return "test-probe"; }
  std::vector<std::string> page_scripts() const override { return {kProbeScript}; }
  void handle(framework::ServiceCall& call, framework::Responder) override { throw framework::unknown_operation(call); }
};

// Downloads in the probe never open a dialog: a name containing "cancel" is
// cancelled, any other is saved into $VORNHAL_PROBE_DOWNLOAD_DIR (or cancelled
// when that is unset). The answer comes later from the event loop, as a
// dialog's would.
std::mutex asked_mutex;
// Holds every name asked for, cancelled ones included, in order. It is never cleared, so a
// position the script has seen keeps its meaning for the whole run.
std::vector<std::string> asked_names;

std::string probe_download_dir() {
  const char* dir = std::getenv("VORNHAL_PROBE_DOWNLOAD_DIR");
  // getenv gives null for an unset variable, and a std::string must not be built from null;
  // answer_download tests for the empty string instead.
  return dir ? dir : "";
}

// The name is listed before the answer is even scheduled, so the page can see a name whose file
// does not exist yet. That is why the script polls for the file's size as a separate step.
void answer_download(GtkWindow*, const std::string& name, framework::gtk::DestinationAnswer answer) {
  {
    std::lock_guard lock(asked_mutex);
    asked_names.push_back(name);
  }
  const std::string dir = probe_download_dir();
  std::optional<std::string> path;
  // With the folder /tmp/saved, "a.bin" gives /tmp/saved/a.bin, while "cancel-me.txt" leaves path
  // empty, which is the answer for a cancel.
  if (!dir.empty() && name.find("cancel") == std::string::npos) path = dir + "/" + name;
  // A GLib timeout carries a single pointer, so the answer and its path move to the heap. From
  // here on the timeout's handler owns them.
  auto* pending = new std::function<void()>([answer = std::move(answer), path] { answer(path); });
  g_timeout_add(
      50,
      [](gpointer data) -> gboolean {
        auto* run = static_cast<std::function<void()>*>(data);
        (*run)();
        delete run;
        // Makes the timer fire once; a second call would use the function just deleted.
        return G_SOURCE_REMOVE;
      },
      pending);
}

// True means the command was answered here. False leaves the request unanswered for the host's own
// handler.
bool handle_probe_command(framework::CommandRequest& request) {
  if (request.command == "probe_zoom_level") {
    // The cast gives null both when there is no main window and when it is of another type; either
    // way the command counts as not handled.
    auto* window = dynamic_cast<framework::gtk::GtkWebWindow*>(request.app.window("main"));
    if (!window) return false;
    // Taken from the web view and not from the stored factor, so it shows what took effect: a user
    // factor of 2 with the base 0.9 reads as 1.8.
    request.responder.resolve(webkit_web_view_get_zoom_level(window->web_view()));
    return true;
  }
  if (request.command == "probe_downloads_asked") {
    // Held until the names have been turned into the reply, so the list cannot change while it is
    // being copied.
    std::lock_guard lock(asked_mutex);
    request.responder.resolve(asked_names);
    return true;
  }
  if (request.command == "probe_download_size") {
    const std::string name = request.arguments().string("name");
    // With an error code, file_size does not throw for a file that is not there yet. The script
    // gets -1 and asks again until the exact size is reached, which also keeps it from accepting a
    // half-written file.
    std::error_code error;
    const auto size = std::filesystem::file_size(std::filesystem::path(probe_download_dir()) / name, error);
    // The size is unsigned; the cast gives both branches a signed type that can hold -1.
    request.responder.resolve(error ? -1 : static_cast<std::int64_t>(size));
    return true;
  }
  if (request.command == "probe_stalled_fetch_url") {
    const char* url = std::getenv("VORNHAL_PROBE_STALLED_FETCH_URL");
    // Null is false in JavaScript, as is an empty string, so in both cases the script skips the
    // stalled fetch and makes the full report.
    request.responder.resolve(url ? nlohmann::json(url) : nlohmann::json(nullptr));
    return true;
  }
  // Both commands print their arguments in the same way, but only probe_report closes the window.
  const bool closes = request.command == "probe_report";
  if (!closes && request.command != "probe_note") return false;
  // A copy, because the service names are added to it. The arguments must be a JSON object or
  // null, since setting a key on any other JSON value throws.
  nlohmann::json report = request.args;
  report["services"] = request.app.service_names();
  // dump() without an indent escapes line breaks inside strings, so the report stays on one line
  // and a reader can take everything up to the next newline.
  std::printf("%s%s\n", kProbeReportPrefix, report.dump().c_str());
  // Output to a pipe is buffered in blocks; without the flush the line could arrive as late as the
  // end of the process, and the time between report and exit could not be measured.
  std::fflush(stdout);
  // Answered before the window is destroyed, because the page waiting for this reply lives in it.
  request.responder.resolve(nullptr);
  // After a report the window closes like a user's close; nothing else may keep
  // the process alive. A note leaves closing to the page.
  if (framework::Window* window = request.app.window("main"); closes && window) window->destroy();
  return true;
}

}  // namespace

void install_test_probe(framework::Builder& builder) {
  framework::gtk::set_destination_chooser_for_tests(answer_download);
  builder.service(std::make_unique<ProbeService>());
  // The probe goes first, and || stops once a command is handled. Ordinary calls from the page,
  // such as set_user_zoom, get false from the probe and go on to handle_command.
  builder.command_handler(
      [](framework::CommandRequest& request) { return handle_probe_command(request) || handle_command(request); });
}

}  // namespace vornhal::host
