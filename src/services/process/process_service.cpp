/*
 * Ends the application or replaces it with a new copy of itself. The copy is spawned from the
 * /proc entries of the running process: its executable link and its recorded arguments. Bad input
 * and a failed spawn are thrown as CommandError before the call is resolved or the exit is
 * requested.
 */
#include "process_service.h"

#include <climits>
#include <fstream>
#include <iterator>
#include <vector>

#include <glib.h>

#include "framework/app.h"

namespace vornhal::services {

void start_new_instance() {
  std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
  std::string raw((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  // Arguments in cmdline each end in a NUL, so "app\0--x\0" gives "app" and "--x"; an empty
  // argument is kept as an empty string.
  for (std::size_t start = 0; start < raw.size();) {
    const auto end = raw.find('\0', start);
    args.push_back(raw.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  gchar* self = g_file_read_link("/proc/self/exe", nullptr);
  if (!self) throw framework::CommandError("cannot find this program's executable");
  std::vector<gchar*> argv;
  argv.push_back(self);
  // Starts at 1 because the resolved executable path takes the place of the old argv[0].
  for (std::size_t i = 1; i < args.size(); ++i) argv.push_back(args[i].data());
  argv.push_back(nullptr);
  GError* error = nullptr;
  const bool started = g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &error);
  g_free(self);
  if (!started) {
    std::string message = std::string("cannot restart: ") + (error ? error->message : "unknown error");
    if (error) g_error_free(error);
    throw framework::CommandError(message);
  }
}

void ProcessService::handle(framework::ServiceCall& call, framework::Responder responder) {
  if (call.operation == "exit") {
    const auto args = call.arguments();
    const std::int64_t code = args.has("code") && !call.args["code"].is_null() ? args.integer("code") : 0;
    // Checked in 64 bits before the cast to int, so 2147483648 is refused instead of wrapping.
    if (code < INT_MIN || code > INT_MAX) throw framework::CommandError("exit code out of range");
    responder.resolve(nullptr);
    app_->exit(static_cast<int>(code));
  } else if (call.operation == "restart") {
    // Spawning comes first: if it throws, this instance keeps running and the call is not
    // resolved.
    start_new_instance();
    responder.resolve(nullptr);
    app_->exit(0);
  } else {
    throw framework::unknown_operation(call);
  }
}

}  // namespace vornhal::services
