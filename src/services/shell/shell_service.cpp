/*
 * Hands an address to the desktop launcher once its scheme has passed a fixed list; anything else
 * is thrown as CommandError before the launcher is reached.
 */
#include "shell_service.h"

#include "services/common/desktop_launch.h"

namespace vornhal::services {

ShellService::ShellService(Launcher launcher) : launch_(launcher ? launcher : &open_with_default_handler) {}

void ShellService::handle(framework::ServiceCall& call, framework::Responder responder) {
  if (call.operation != "open") throw framework::unknown_operation(call);
  const std::string path = call.arguments().string("path");
  // A null "with" counts as absent; any other value is refused, whatever it names.
  if (call.args.contains("with") && !call.args["with"].is_null()) {
    throw framework::CommandError("opening with a named program is not allowed");
  }
  const std::string scheme = uri_scheme(path);
  // A plain file path or a file: address fails here too, since neither has a listed scheme.
  if (scheme != "http" && scheme != "https" && scheme != "mailto" && scheme != "tel") {
    throw framework::CommandError("only http, https, mailto and tel addresses can be opened: " + path);
  }
  launch_(path);
  responder.resolve(nullptr);
}

}  // namespace vornhal::services
