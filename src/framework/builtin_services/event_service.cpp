/*
 * Turns page calls into operations on the application's EventBus: adding and removing page
 * listeners, and sending events broadly or to one target. handle picks the branch by operation
 * name, checks the event name before using it on the bus, and answers through the responder; a bad
 * name leaves as a CommandError. init must run before handle, which dereferences app_.
 */
#include "framework/builtin_services/event_service.h"

#include "framework/app.h"
#include "framework/dispatch/event_bus.h"

namespace vornhal::framework::builtin_services {
namespace {

std::string event_name(const CommandArgs& args) {
  std::string name = args.string("event");
  if (!is_valid_event_name(name))
    throw CommandError("invalid args `event` for command `" + args.command() +
                       "`: Event name must include only alphanumeric characters, `-`, `/`, `:` and `_`.");
  return name;
}

}  // namespace

void EventService::init(App& app) { app_ = &app; }

void EventService::handle(ServiceCall& call, Responder responder) {
  const CommandArgs args = call.arguments();
  EventBus& bus = app_->events();
  const std::string& op = call.operation;
  if (op == "listen") {
    const std::string event = event_name(args);
    (void)args.value("handler");  // the page's own callback id; required, kept by the page
    return responder.resolve(bus.listen_page(call.window_label, event));
  }
  if (op == "unlisten") {
    const std::string event = event_name(args);
    const auto id = args.integer("eventId");
    // The range test has to precede the narrowing cast: 4294967301 would otherwise become 5 and
    // address listener 5. An id out of range is ignored and still answered with null.
    if (id >= 0 && id <= UINT32_MAX) bus.unlisten_page(call.window_label, event, static_cast<std::uint32_t>(id));
    return responder.resolve(nullptr);
  }
  if (op == "emit") {
    const std::string event = event_name(args);
    // A missing payload is sent as JSON null.
    bus.emit(event, args.has("payload") ? args.value("payload") : nlohmann::json());
    return responder.resolve(nullptr);
  }
  if (op == "emit_to") {
    const std::string event = event_name(args);
    const std::string target = args.string("target");
    bus.emit_to(target, event, args.has("payload") ? args.value("payload") : nlohmann::json());
    return responder.resolve(nullptr);
  }
  throw unknown_operation(call);
}

}  // namespace vornhal::framework::builtin_services
