/*
 * Answers the host's own commands. handle_command picks one by name and runs it inside answer,
 * which turns exceptions into rejections; zoom is applied directly on the calling thread, while
 * the update commands are handed to a network task with their own copy of arguments and settings.
 */
#include "host_commands.h"

#include <optional>

#include "update_commands.h"
#include "update_pipeline.h"
#include "user_zoom_state.h"
#include "zoom_policy.h"

namespace vornhal::host {
namespace {

template <typename Fn>
void answer(framework::CommandRequest& request, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& error) {
    request.responder.reject(error.what());
  }
}

// Update commands run on the network lane, with the update hosts of this app's configuration.
void spawn_update_command(framework::CommandRequest& request,
                          nlohmann::json (*command)(const nlohmann::json&, const UpdateCommandSettings&)) {
  // Built from the configuration before the task is queued, then moved into it, so the task does
  // not reach back into the request.
  auto settings = default_update_command_settings(request.app.config().service_settings("updater"));
  request.app.spawn_answer(
      request.responder,
      [command, args = request.args, settings = std::move(settings)] { return command(args, settings); },
      framework::TaskLane::Network);
}

}  // namespace

// Reports failure by throwing, so it has to be called through answer or something else that
// rejects the request.
void set_user_zoom(framework::CommandRequest& request) {
  const double factor = request.arguments().number("factor");
  framework::Window* window = request.window;
  if (!window) throw framework::CommandError("current webview is not a WebviewWindow");
  auto zoom = request.app.state().get<UserZoomState>();
  if (!zoom) {
    throw framework::CommandError("state not managed for field `state` on command `set_user_zoom`");
  }
  const double stored = clamp_user_zoom(factor);
  // Kept in the shared state so that later resize and scale events of the main window apply the
  // same factor again.
  zoom->set(stored);
  // An unreadable width or scale stays empty and is passed on that way to zoom_base, so it does
  // not fail the command.
  std::optional<std::uint32_t> width;
  std::optional<double> scale;
  try {
    width = window->inner_size_physical().first;
  } catch (const std::exception&) {
  }
  try {
    scale = window->scale_factor();
  } catch (const std::exception&) {
  }
  window->set_zoom(effective_zoom(stored, zoom_base(width, scale)));
  request.responder.resolve(nullptr);
}

bool handle_command(framework::CommandRequest& request) {
  const std::string& name = request.command;
  // Each case is the exact length of its command name, 13 for "set_user_zoom". A renamed command
  // must move to the case of its new length, or it is never compared. Returning true means the
  // name was taken, even if the answer is a rejection.
  switch (name.size()) {
    case 13:
      if (name == "set_user_zoom") {
        answer(request, [&] { set_user_zoom(request); });
        return true;
      }
      break;
    case 16:
      if (name == "get_platform_key") {
        request.responder.resolve(std::string(update::kPlatformKey));
        return true;
      }
      break;
    case 21:
      if (name == "fetch_update_manifest") {
        answer(request, [&] {
          request.arguments().string("url");  // argument errors before the task runs
          spawn_update_command(request, &fetch_update_manifest);
        });
        return true;
      }
      break;
    case 26:
      if (name == "download_and_run_installer") {
        answer(request, [&] {
          const auto args = request.arguments();
          args.string("url");
          args.string("filename");
          args.string("signature");
          spawn_update_command(request, &download_and_run_installer);
        });
        return true;
      }
      break;
    default:
      break;
  }
  return false;
}

}  // namespace vornhal::host
