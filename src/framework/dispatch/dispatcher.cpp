// Routing of page calls: "plugin:" operations through the permission authority to
// a service, every other name to the command handler.
#include <exception>

#include "framework/app.h"

namespace vornhal::framework {
namespace {

std::string not_allowed(const std::string& name) { return "Command " + name + " not allowed by ACL"; }
std::string not_found(const std::string& name) { return "Command " + name + " not found"; }

bool is_local(const IpcRequest& request) { return request.origin == kLocalOrigin; }

template <typename Body>
void answer_errors(const Responder& responder, Body body) {
  try {
    body();
  } catch (const std::exception& e) {
    responder.reject(e.what());
  } catch (...) {
    responder.reject("the call failed");
  }
}

}  // namespace

void App::dispatch(IpcRequest request, ReplyFn reply) {
  Responder responder(std::move(reply), [this](std::function<void()> fn) { run_on_loop(std::move(fn)); });
  if (request.args.is_null()) request.args = nlohmann::json::object();
  if (request.command.starts_with("plugin:"))
    dispatch_plugin(request, responder);
  else
    dispatch_command(request, responder);
}

// Asked as the window's own page would ask the opener, so the grant of the window and
// the opener's address rules decide; nobody waits for the answer.
void App::open_outside_address(const std::string& window_label, const std::string& address) {
  IpcRequest request{window_label, std::string(kLocalOrigin), "plugin:opener|open_url", {{"url", address}}};
  dispatch(std::move(request), [](IpcReply) {});
}

void App::dispatch_plugin(IpcRequest& request, Responder& responder) {
  auto scopes = authority_.check(request.command, request.window_label, is_local(request), &scope_env_);
  if (!scopes) return responder.reject(not_allowed(request.command));
  const auto key = parse_plugin_key(request.command);  // the authority only allows well-formed keys
  Service* service = find_service(key->service);
  if (!service) return responder.reject(not_found(request.command));

  ServiceCall call;
  call.service = std::string(key->service);
  call.operation = std::string(key->operation);
  call.args = std::move(request.args);
  call.scopes = std::move(*scopes);
  call.window = window(request.window_label);
  call.window_label = request.window_label;
  call.origin = request.origin;
  answer_errors(responder, [&] { service->handle(call, responder); });
}

void App::dispatch_command(IpcRequest& request, Responder& responder) {
  // The host's own commands answer pages of the local asset origin only.
  if (!is_local(request)) return responder.reject(not_allowed(request.command));
  if (!command_handler_) return responder.reject(not_found(request.command));
  CommandRequest command{
      *this,          request.command, std::move(request.args), window(request.window_label), request.window_label,
      request.origin, responder};
  answer_errors(responder, [&] {
    if (!command_handler_(command)) responder.reject(not_found(command.command));
  });
}

}  // namespace vornhal::framework
