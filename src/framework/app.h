// The application: built from a Builder, an ApplicationContext and a Backend.
//
//   auto app = vornhal::framework::default_builder()
//                  .setup([](App& app) { /* window "main" exists here */ })
//                  .service(std::make_unique<ClipboardService>())   // registration order kept
//                  .command_handler(handle_command)
//                  .build(std::move(context), backend);             // throws on failure
//   return app->run();
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/application_context.h"
#include "framework/assets/asset_server.h"
#include "framework/backend.h"
#include "framework/dispatch/command_args.h"
#include "framework/dispatch/event_bus.h"
#include "framework/dispatch/responder.h"
#include "framework/security/capability.h"
#include "framework/security/scope.h"
#include "framework/service.h"
#include "framework/state.h"
#include "framework/task_runtime.h"

namespace vornhal::framework {

inline constexpr std::string_view kFrameworkVersion = "1.0.0";

// Page events the app sends for window events (payloads in comments).
inline constexpr std::string_view kEventResized = "vornhal://resize";             // {width, height}
inline constexpr std::string_view kEventScaleChanged = "vornhal://scale-change";  // {scaleFactor}
inline constexpr std::string_view kEventFocus = "vornhal://focus";
inline constexpr std::string_view kEventBlur = "vornhal://blur";
inline constexpr std::string_view kEventCloseRequested = "vornhal://close-requested";
inline constexpr std::string_view kEventDestroyed = "vornhal://destroyed";

// Where spawned work runs: network work has its own workers, so a stalled
// transfer never keeps file work waiting.
enum class TaskLane { General, Network };

// How long exit waits for running tasks before it ends the process regardless.
inline constexpr std::chrono::seconds kTaskShutdownBound{3};

// A command that is not a "plugin:" operation, as the command handler receives it.
struct CommandRequest {
  App& app;
  std::string command;
  nlohmann::json args;
  Window* window = nullptr;
  std::string window_label;
  std::string origin;
  Responder responder;  // the handler answers through it (or copies it into a task)

  CommandArgs arguments() const { return CommandArgs(command, args); }
};

// Answers whether it took the request; false means "Command <name> not found".
using CommandHandler = std::function<bool(CommandRequest&)>;
using SetupStep = std::function<void(App&)>;  // throws to fail the build
using WindowEventHandler = std::function<void(Window&, const WindowEvent&)>;

class App;

class Builder {
 public:
  Builder& setup(SetupStep step);
  Builder& service(std::unique_ptr<Service> service);
  Builder& command_handler(CommandHandler handler);

  // Initialises the services in registration order, creates the configured windows
  // with the bridge scripts, then runs the setup step. Throws std::runtime_error.
  std::unique_ptr<App> build(ApplicationContext context, Backend& backend);

 private:
  SetupStep setup_;
  std::vector<std::unique_ptr<Service>> services_;
  CommandHandler command_handler_;
};

Builder default_builder();

class App {
 public:
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Runs the event loop until the last window has closed.
  int run();
  void exit(int code);

  const ApplicationContext& context() const { return context_; }
  const AppConfig& config() const { return context_.config; }
  Backend& backend() { return backend_; }
  Window* window(std::string_view label) const;

  StateRegistry& state() { return state_; }
  EventBus& events() { return *events_; }
  TaskRuntime& tasks() { return tasks_; }
  TaskRuntime& network_tasks() { return network_tasks_; }
  ScopeEnvironment& scope_environment() { return scope_env_; }
  PickedPaths& picked_paths() { return scope_env_.picked; }
  const PermissionAuthority& authority() const { return authority_; }

  // Names of the registered services in registration order (the framework's own first).
  std::vector<std::string> service_names() const;
  Service* find_service(std::string_view name) const;

  // Installs a handler for every event of the window with this label.
  void on_window_event(const std::string& label, WindowEventHandler handler);

  // The IPC entry point: what the backend's on_ipc calls for each page call.
  void dispatch(IpcRequest request, ReplyFn reply);
  // An outside address the window refused to show: opened in the system's browser
  // when the opener service's rules allow it for that window, else dropped.
  void open_outside_address(const std::string& window_label, const std::string& address);
  AssetResponse serve_asset(std::string_view path) const { return asset_server_.serve(path); }

  bool on_loop_thread() const { return std::this_thread::get_id() == loop_thread_; }
  // Runs fn on the event-loop thread: at once when already there, else posted.
  void run_on_loop(std::function<void()> fn);

  // Runs work on the task runtime of lane and answers the responder with its
  // result, or with the text of the exception it throws.
  void spawn_answer(Responder responder, std::function<nlohmann::json()> work, TaskLane lane = TaskLane::General);

  // Runs when the event loop has ended, before the tasks are stopped: the place to
  // cancel work that could otherwise keep the process waiting (network transfers).
  void on_shutdown(std::function<void()> hook) { shutdown_hooks_.push_back(std::move(hook)); }

 private:
  friend class Builder;
  App(ApplicationContext context, Backend& backend);
  void handle_window_event(const std::string& label, Window& window, const WindowEvent& event);
  void dispatch_plugin(IpcRequest& request, Responder& responder);
  void dispatch_command(IpcRequest& request, Responder& responder);
  // Stops both lanes; false when a task was still running after the bound.
  bool stop_tasks(std::chrono::milliseconds bound);

  ApplicationContext context_;
  Backend& backend_;
  std::thread::id loop_thread_;
  PermissionAuthority authority_;
  ScopeEnvironment scope_env_;
  AssetServer asset_server_;
  StateRegistry state_;
  std::unique_ptr<EventBus> events_;
  std::vector<std::unique_ptr<Service>> services_;
  CommandHandler command_handler_;
  std::map<std::string, Window*, std::less<>> windows_;
  std::map<std::string, std::vector<WindowEventHandler>> window_handlers_;
  std::vector<std::function<void()>> shutdown_hooks_;
  // Last: their workers stop first on destruction.
  TaskRuntime network_tasks_{2};
  TaskRuntime tasks_;
};

}  // namespace vornhal::framework
