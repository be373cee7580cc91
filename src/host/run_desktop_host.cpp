/*
 * Assembles the builder, has the application context built on its own thread, then creates the GTK
 * backend and runs the app. Failures of the context thread, and exceptions from the steps after
 * it, end in fatal, which prints one line and exits.
 */
#include "run_desktop_host.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "context_thread.h"
#include "fatal_messages.h"
#include "framework/app.h"
#include "framework/generated_context.h"
#include "framework/gtk/gtk_backend.h"
#include "host_commands.h"
#include "http_get.h"
#include "main_window.h"
#include "platform_services.h"

#ifdef VORNHAL_TEST_PROBE
#include "test_probe.h"
#endif

namespace vornhal::host {
namespace {

[[noreturn]] void fatal(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  // _Exit runs no destructors or exit handlers and need not flush streams, so the message is
  // pushed out first.
  std::fflush(stderr);
  std::_Exit(kPanicExitCode);
}

framework::ApplicationContext create_context() {
#ifdef VORNHAL_TEST_PANIC_IN_CONTEXT
  throw std::runtime_error("context panic requested by the test build");
#endif
  return generated::create_app_context(generated::embedded_asset_table());
}

}  // namespace

int run_desktop_host() {
  framework::Builder builder = framework::default_builder();
  builder.setup(setup_main_window);
  register_platform_services(builder);
  builder.command_handler(handle_command);
#ifdef VORNHAL_TEST_PROBE
  install_test_probe(builder);
#endif

  ContextThreadResult built = build_context_on_thread(create_context);
  switch (built.outcome) {
    case ContextThreadOutcome::CouldNotStart:
      // fatal does not return, so this case cannot fall into the next.
      fatal(std::string(kThreadStartFailure) + ": " + std::strerror(built.os_error));
    case ContextThreadOutcome::Panicked:
      fatal(kContextPanicked);
    case ContextThreadOutcome::Built:
      break;
  }

  try {
    // Copied out first, because the context is moved into build two lines on.
    const std::string identifier = built.context->config.identity.identifier;
    // Declared before app, so it is destroyed after it.
    auto backend = framework::gtk::make_gtk_backend({.app_identifier = identifier});
    auto app = builder.build(std::move(*built.context), *backend);
    app->on_shutdown(update::cancel_all_transfers);  // the update commands' fetches end with the window
    return app->run();
  } catch (const std::exception& error) {
    fatal(std::string(kRunFailure) + ": " + error.what());
  }
}

}  // namespace vornhal::host
