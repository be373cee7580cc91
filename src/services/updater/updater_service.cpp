/*
 * Connects page calls to the updater core. Startup builds the core from the service settings, or
 * keeps the error text if they are unusable. Each call is checked at once, on the caller's side,
 * and the actual work then runs as a spawned task that answers through the responder.
 */
#include "updater_service.h"

#include "framework/app.h"
#include "http_get.h"

namespace vornhal::services {

using framework::CommandError;

void UpdaterService::init(framework::App& app) {
  app_ = &app;
  app.on_shutdown(update::cancel_all_transfers);  // a stalled download never holds the exit
  update::UpdaterEnvironment environment;
  environment.current_version = app.config().identity.version;
  environment.temp_dir = temp_dir_override_ ? *temp_dir_override_ : framework::ScopeEnvironment::system_temp_dir();
  try {
    auto settings = update::UpdaterSettings::from_json(app.config().service_settings("updater"));
    core_ = std::make_unique<update::UpdaterCore>(std::move(settings), std::move(environment));
  } catch (const update::UpdaterError& e) {
    // A broken configuration fails every operation with this text rather than the host's start.
    settings_error_ = e.what();
  }
}

// Without a core, each known operation fails here with the stored settings error, or with a
// general text if init has not run.
update::UpdaterCore& UpdaterService::core() const {
  if (!core_) throw CommandError(settings_error_.empty() ? "the updater is not initialised" : settings_error_);
  return *core_;
}

void UpdaterService::handle(framework::ServiceCall& call, framework::Responder responder) {
  const std::string& op = call.operation;
  if (op != "check" && op != "download" && op != "install" && op != "download_and_install") {
    throw framework::unknown_operation(call);
  }
  // The tasks below capture this reference, so the core must outlive them.
  auto& updater = core();
  auto args = call.arguments();
  if (op == "check") {
    return app_->spawn_answer(
        responder, [&updater] { return updater.check(); }, framework::TaskLane::Network);
  }

  const auto rid_value = args.integer("rid");
  // The range is checked before the cast, which would otherwise wrap: 4294967297 would become id
  // 1. An id in range but unknown is refused later by the core, inside the task.
  if (rid_value < 0 || rid_value > UINT32_MAX) {
    framework::detail::throw_invalid_arg(call.key(), "rid", "no such update");
  }
  const auto rid = static_cast<std::uint32_t>(rid_value);
  if (op == "install") {
    return app_->spawn_answer(responder, [&updater, rid] {
      updater.install(rid);
      return nlohmann::json(nullptr);
    });
  }

  // Stays empty when the call names no event, and the core then skips reporting.
  update::UpdateEventSink sink;
  if (auto event_name = args.optional_string("onEvent")) {
    if (!framework::is_valid_event_name(*event_name)) {
      framework::detail::throw_invalid_arg(call.key(), "onEvent", "not a valid event name");
    }
    // The event bus delivers to the page on the event-loop thread, in order.
    sink = [&bus = app_->events(), label = call.window_label, name = *event_name](const nlohmann::json& event) {
      bus.emit_to(label, name, event);
    };
  }
  const bool and_install = op == "download_and_install";
  app_->spawn_answer(
      responder,
      [&updater, rid, sink = std::move(sink), and_install] {
        updater.download(rid, sink);
        // A failed download or verification throws out of the line above, so install is not
        // reached.
        if (and_install) updater.install(rid);
        return nlohmann::json(nullptr);
      },
      framework::TaskLane::Network);
}

}  // namespace vornhal::services
