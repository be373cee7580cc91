/*
 * Assembles the application and connects its windows, services, events and background tasks.
 * Builder::build constructs the App, initialises the services, creates the windows with callbacks
 * that lead back into the App, and runs the setup step last. While run holds the event loop,
 * window events go first to the installed handlers and then to the page through the event bus,
 * whose sends are moved to the loop thread. spawn_answer carries work to a task runtime and
 * answers through a Responder. When the loop ends, the shutdown hooks run before the tasks are
 * stopped.
 */
#include "framework/app.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include "framework/builtin_services/app_service.h"
#include "framework/builtin_services/event_service.h"
#include "framework/builtin_services/path_service.h"

namespace vornhal::framework {
namespace {

// Static, because AssetServer keeps a reference that must stay valid when the context names no
// assets.
const EmbeddedAssetTable& empty_asset_table() {
  static const EmbeddedAssetTable table{};
  return table;
}

}  // namespace

Builder& Builder::setup(SetupStep step) {
  setup_ = std::move(step);
  return *this;
}

Builder& Builder::service(std::unique_ptr<Service> service) {
  services_.push_back(std::move(service));
  return *this;
}

Builder& Builder::command_handler(CommandHandler handler) {
  command_handler_ = std::move(handler);
  return *this;
}

Builder default_builder() { return Builder(); }

std::unique_ptr<App> Builder::build(ApplicationContext context, Backend& backend) {
  std::unique_ptr<App> app(new App(std::move(context), backend));

  std::vector<std::unique_ptr<Service>> all;
  // The built-in services go first, so they are initialised before the ones added through
  // service(), and their page scripts come earlier too.
  all.push_back(std::make_unique<builtin_services::AppService>());
  all.push_back(std::make_unique<builtin_services::EventService>());
  all.push_back(std::make_unique<builtin_services::PathService>());
  for (auto& s : services_) all.push_back(std::move(s));
  services_.clear();
  std::set<std::string> names;
  for (const auto& s : all) {
    // Tested before the name is read, since s->name() needs an object.
    if (!s) throw std::runtime_error("a null service was registered");
    if (!names.insert(s->name()).second) throw std::runtime_error("service \"" + s->name() + "\" registered twice");
  }
  app->services_ = std::move(all);
  app->command_handler_ = std::move(command_handler_);

  // All services are already stored in the App, so init can reach the others through find_service,
  // though later ones are not initialised yet. No window has been created at this point.
  for (auto& s : app->services_) s->init(*app);

  std::vector<std::string> scripts = app->context_.bridge_scripts;
  for (const auto& s : app->services_)
    for (auto& script : s->page_scripts()) scripts.push_back(std::move(script));

  // The callbacks keep a plain pointer because the unique_ptr goes to the caller; the App object
  // itself does not move, so the address holds for its lifetime.
  App* raw = app.get();
  for (const WindowConfig& configured : app->context_.config.windows) {
    WindowConfig config = configured;
    if (!config.icon && !app->context_.default_window_icon.pixels.empty())
      config.icon = app->context_.default_window_icon;
    WindowCallbacks callbacks;
    callbacks.serve_asset = [raw](std::string_view path) { return raw->serve_asset(path); };
    callbacks.on_ipc = [raw](IpcRequest request, ReplyFn reply) {
      raw->dispatch(std::move(request), std::move(reply));
    };
    // Copied, because config ends with this loop pass while the callbacks go on using the label.
    const std::string label = config.label;
    callbacks.on_event = [raw, label](Window& window, const WindowEvent& event) {
      raw->handle_window_event(label, window, event);
    };
    // A page that listens for close requests decides itself (and closes through destroy).
    callbacks.keep_open_on_close_request = [raw, label](Window&) {
      return raw->events().window_listens(label, std::string(kEventCloseRequested));
    };
    callbacks.on_outside_navigation = [raw, label](const std::string& address) {
      raw->open_outside_address(label, address);
    };
    Window& window = backend.create_window(config, scripts, std::move(callbacks));
    app->windows_[label] = &window;
  }

  if (setup_) setup_(*app);
  return app;
}

// The initialisers read context_ and not the parameter, which has been moved from by then; this
// relies on context_ being declared before authority_ and asset_server_. Until run() sets
// loop_thread_ again, the building thread counts as the loop thread.
App::App(ApplicationContext context, Backend& backend)
    : context_(std::move(context)),
      backend_(backend),
      loop_thread_(std::this_thread::get_id()),
      authority_(context_.capabilities),
      asset_server_(context_.assets ? *context_.assets : empty_asset_table()) {
  scope_env_.temp_dir = ScopeEnvironment::system_temp_dir();
  events_ = std::make_unique<EventBus>(
      [this](const std::string& label, const std::string& event, const nlohmann::json& payload) {
        // The label is looked up when the send runs, not when it is requested, so an event for a
        // window that has gone by then is dropped.
        run_on_loop([this, label, event, payload] {
          if (Window* w = window(label)) w->emit(event, payload);
        });
      });
}

// Stops the tasks while the other members still exist, as running work may use them.
App::~App() { stop_tasks(kTaskShutdownBound); }

int App::run() {
  loop_thread_ = std::this_thread::get_id();
  const int code = backend_.run();
  for (const auto& hook : shutdown_hooks_) hook();
  if (!stop_tasks(kTaskShutdownBound)) {
    // A task ignores the shutdown (a blocking call that cannot be cancelled): the
    // windows are gone, so the process ends rather than waiting on it.
    std::fflush(nullptr);
    // _Exit skips destructors and exit handlers, and with them the usual flush of the C streams,
    // hence the explicit one before it.
    std::_Exit(code);
  }
  return code;
}

// Both lanes share one deadline: if the network tasks take 2 of 3 seconds, the general ones have 1
// left. Each result is stored first, so the second lane is stopped even when the first one fails.
bool App::stop_tasks(std::chrono::milliseconds bound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  const bool network_stopped = network_tasks_.shutdown_until(deadline);
  const bool general_stopped = tasks_.shutdown_until(deadline);
  return network_stopped && general_stopped;
}

void App::exit(int code) { backend_.exit(code); }

Window* App::window(std::string_view label) const {
  const auto it = windows_.find(label);
  return it == windows_.end() ? nullptr : it->second;
}

std::vector<std::string> App::service_names() const {
  std::vector<std::string> names;
  for (const auto& s : services_) names.push_back(s->name());
  return names;
}

Service* App::find_service(std::string_view name) const {
  for (const auto& s : services_)
    if (s->name() == name) return s.get();
  return nullptr;
}

void App::on_window_event(const std::string& label, WindowEventHandler handler) {
  window_handlers_[label].push_back(std::move(handler));
}

void App::run_on_loop(std::function<void()> fn) {
  if (on_loop_thread())
    fn();
  else
    backend_.post(std::move(fn));
}

void App::spawn_answer(Responder responder, std::function<nlohmann::json()> work, TaskLane lane) {
  TaskRuntime& runtime = lane == TaskLane::Network ? network_tasks_ : tasks_;
  // The task gets a copy of the responder, which leaves this one able to reject when the runtime
  // refuses the work.
  const bool queued = runtime.spawn([responder, work = std::move(work)] {
    try {
      responder.resolve(work());
    } catch (const std::exception& e) {
      responder.reject(e.what());
    } catch (...) {
      responder.reject("the task failed");
    }
  });
  if (!queued) responder.reject("the application is shutting down");
}

void App::handle_window_event(const std::string& label, Window& window, const WindowEvent& event) {
  // Copy: a handler may install another handler.
  const auto handlers = window_handlers_[label];
  for (const auto& h : handlers) h(window, event);

  switch (event.kind) {
    case WindowEventKind::Resized:
      events_->emit_to(label, std::string(kEventResized),
                       {{"width", event.physical_width}, {"height", event.physical_height}});
      break;
    case WindowEventKind::ScaleFactorChanged:
      events_->emit_to(label, std::string(kEventScaleChanged), {{"scaleFactor", event.scale_factor}});
      break;
    case WindowEventKind::Focused:
      events_->emit_to(label, std::string(kEventFocus), nullptr);
      break;
    case WindowEventKind::Blurred:
      events_->emit_to(label, std::string(kEventBlur), nullptr);
      break;
    case WindowEventKind::CloseRequested:
      events_->emit_to(label, std::string(kEventCloseRequested), nullptr);
      break;
    case WindowEventKind::PageLoaded:
      // The listeners of the page before die with it (a page that registered a
      // close listener and then failed to boot must not keep the window open).
      events_->forget_window(label);
      break;
    case WindowEventKind::Destroyed:
      // Sent before the listeners are forgotten; once the label is erased, window(label) returns
      // null.
      events_->emit_to(label, std::string(kEventDestroyed), nullptr);
      events_->forget_window(label);
      windows_.erase(label);
      break;
  }
}

}  // namespace vornhal::framework
