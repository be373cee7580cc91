/*
 * Shows open, save and message dialogs and answers the page with what the user chose. handle
 * checks the operation and the message argument on the calling thread, then moves a copy of the
 * call to the event loop, where a request is filled from the options and given to the backend. The
 * answer comes from the backend's callback, not from a return value.
 */
#include "dialog_service.h"

#include "framework/app.h"

namespace vornhal::services {
namespace {

using framework::text_option;

// Options may sit under "options" or directly among the arguments: {"options":{"title":"A"}} and
// {"title":"A"} read the same. The result is always an object, as the callers' lookups by key
// require.
nlohmann::json options_of(const nlohmann::json& args) {
  if (args.is_object() && args.contains("options") && args["options"].is_object()) return args["options"];
  return args.is_object() ? args : nlohmann::json::object();
}

std::vector<framework::FileDialogFilter> filters_of(const nlohmann::json& options) {
  std::vector<framework::FileDialogFilter> filters;
  auto it = options.find("filters");
  // Malformed filters don't fail the dialog: entries that aren't objects and extensions that
  // aren't strings are skipped.
  if (it == options.end() || !it->is_array()) return filters;
  for (const auto& entry : *it) {
    if (!entry.is_object()) continue;
    framework::FileDialogFilter filter{text_option(entry, "name"), {}};
    if (entry.contains("extensions") && entry["extensions"].is_array()) {
      for (const auto& extension : entry["extensions"]) {
        if (extension.is_string()) filter.extensions.push_back(extension.get<std::string>());
      }
    }
    filters.push_back(std::move(filter));
  }
  return filters;
}

}  // namespace

void DialogService::handle(framework::ServiceCall& call, framework::Responder responder) {
  if (call.operation != "open" && call.operation != "save" && call.operation != "message") {
    throw framework::unknown_operation(call);
  }
  if (call.operation == "message") call.arguments().string("message");  // argument errors first
  app_->run_on_loop([this, call, responder] {
    try {
      if (call.operation == "message") {
        show_message(call, responder);
      } else {
        show_file_chooser(call, call.operation == "save", responder);
      }
    } catch (const std::exception& error) {
      responder.reject(error.what());
    }
  });
}

void DialogService::show_file_chooser(const framework::ServiceCall& call, bool save, framework::Responder responder) {
  using Kind = framework::FileDialogRequest::Kind;
  const nlohmann::json options = options_of(call.args);
  framework::FileDialogRequest request;
  // save takes precedence over directory, and multiple is ignored when saving. A value that is
  // present but not a boolean makes value() throw, which handle turns into a rejection.
  request.kind = save ? Kind::Save : options.value("directory", false) ? Kind::OpenFolder : Kind::Open;
  request.multiple = !save && options.value("multiple", false);
  request.title = text_option(options, "title", save ? "Save" : "Open");
  request.filters = filters_of(options);
  request.default_path = text_option(options, "defaultPath");
  // The callback may run after this function has returned, so it holds copies and no references to
  // locals.
  app_->backend().show_file_dialog(
      call.window, request, [app = app_, responder, multiple = request.multiple](std::vector<std::string> picked) {
        // An empty selection answers null. With multiple set, a single pick is still an array:
        // ["/a"], not "/a".
        nlohmann::json result = nullptr;
        if (!picked.empty()) {
          // Recorded before the answer goes out, so a call the page makes in response already
          // finds the path admitted.
          for (const auto& path : picked) app->picked_paths().add(path);
          result = multiple ? nlohmann::json(picked) : nlohmann::json(picked.front());
        }
        responder.resolve(result);
      });
}

void DialogService::show_message(const framework::ServiceCall& call, framework::Responder responder) {
  using Kind = framework::MessageDialogRequest::Kind;
  const nlohmann::json options = options_of(call.args);
  const std::string kind = text_option(options, "kind", "info");
  framework::MessageDialogRequest request;
  // An unknown kind is shown as info.
  request.kind = kind == "error" ? Kind::Error : kind == "warning" ? Kind::Warning : Kind::Info;
  request.message = call.arguments().string("message");
  request.title = text_option(options, "title");
  // okLabel wins over okButtonLabel; "OK" is used when neither is given.
  request.ok_label = text_option(options, "okLabel", text_option(options, "okButtonLabel", "OK"));
  app_->backend().show_message_dialog(call.window, request,
                                      [responder](bool ok) { responder.resolve(ok ? "Ok" : "Cancel"); });
}

}  // namespace vornhal::services
