/*
 * Carries out the page's clipboard commands and answers each through its responder. handle only
 * passes copies of the operation and arguments to the event loop; handle_on_loop then selects the
 * operation by name and resolves at once or, for read_text, from the clipboard's callback.
 * Unsupported and unknown operations are thrown and become rejections in the same place as other
 * failures.
 */
#include "clipboard_service.h"

#include "framework/app.h"

namespace vornhal::services {

void ClipboardService::handle(framework::ServiceCall& call, framework::Responder responder) {
  // The system clipboard belongs to the event-loop thread.
  app_->run_on_loop([this, operation = call.operation, args = call.args, responder] {
    // handle may have returned by now, so an exception could no longer reach its caller and is
    // turned into a rejection here.
    try {
      handle_on_loop(operation, args, responder);
    } catch (const std::exception& error) {
      responder.reject(error.what());
    }
  });
}

void ClipboardService::handle_on_loop(const std::string& operation, const nlohmann::json& args,
                                      framework::Responder responder) {
  framework::Clipboard& clipboard = app_->backend().clipboard();
  const framework::CommandArgs read("plugin:clipboard-manager|" + operation, args);
  if (operation == "write_text") {
    clipboard.write_text(read.string("text"));
    responder.resolve(nullptr);
  } else if (operation == "read_text") {
    clipboard.read_text([responder](std::string text) { responder.resolve(std::move(text)); });
  } else if (operation == "write_html") {
    const std::string html = read.string("html");
    // Without altText the markup itself serves as the plain-text alternative.
    clipboard.write_html(html, read.optional_string("altText").value_or(html));
    responder.resolve(nullptr);
  } else if (operation == "clear") {
    clipboard.clear();
    responder.resolve(nullptr);
  } else if (operation == "read_image" || operation == "write_image") {
    throw framework::CommandError("images on the clipboard are not supported");
  } else {
    throw framework::CommandError("Command plugin:clipboard-manager|" + operation + " not found");
  }
}

}  // namespace vornhal::services
