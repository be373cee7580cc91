#include "framework/builtin_services/app_service.h"

#include "framework/app.h"

namespace vornhal::framework::builtin_services {

void AppService::init(App& app) { app_ = &app; }

void AppService::handle(ServiceCall& call, Responder responder) {
  const auto& identity = app_->config().identity;
  const std::string& op = call.operation;
  if (op == "name") return responder.resolve(identity.product_name);
  if (op == "version") return responder.resolve(identity.version);
  if (op == "identifier") return responder.resolve(identity.identifier);
  if (op == "framework_version") return responder.resolve(std::string(kFrameworkVersion));
  if (op == "bundle_type") return responder.resolve(nullptr);  // not run from an installer bundle
  if (op == "supports_multiple_windows") return responder.resolve(true);
  // Application-level listeners (a mobile back button and the like) have no source here.
  if (op == "register_listener" || op == "remove_listener") return responder.resolve(nullptr);
  throw unknown_operation(call);
}

}  // namespace vornhal::framework::builtin_services
