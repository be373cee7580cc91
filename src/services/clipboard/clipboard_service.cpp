#include "clipboard_service.h"

#include <gtk/gtk.h>

#include "framework/app.h"

namespace vornhal::services {
namespace {

struct HtmlContent {
  std::string html;
  std::string alt_text;
};

enum Target : guint { kHtmlTarget = 1, kTextTarget = 2 };

void provide_html(GtkClipboard*, GtkSelectionData* selection, guint info, gpointer data) {
  auto* content = static_cast<HtmlContent*>(data);
  if (info == kHtmlTarget) {
    gtk_selection_data_set(selection, gdk_atom_intern_static_string("text/html"), 8,
                           reinterpret_cast<const guchar*>(content->html.data()), static_cast<gint>(content->html.size()));
  } else {
    gtk_selection_data_set_text(selection, content->alt_text.c_str(), static_cast<gint>(content->alt_text.size()));
  }
}

void release_html(GtkClipboard*, gpointer data) { delete static_cast<HtmlContent*>(data); }

void write_html(GtkClipboard* clipboard, const std::string& html, const std::string& alt_text) {
  GtkTargetList* list = gtk_target_list_new(nullptr, 0);
  gtk_target_list_add(list, gdk_atom_intern_static_string("text/html"), 0, kHtmlTarget);
  gtk_target_list_add_text_targets(list, kTextTarget);
  int count = 0;
  GtkTargetEntry* targets = gtk_target_table_new_from_list(list, &count);
  auto* content = new HtmlContent{html, alt_text};
  if (!gtk_clipboard_set_with_data(clipboard, targets, static_cast<guint>(count), provide_html, release_html,
                                   content)) {
    delete content;
    gtk_target_table_free(targets, count);
    gtk_target_list_unref(list);
    throw framework::CommandError("the clipboard could not be written");
  }
  gtk_clipboard_set_can_store(clipboard, targets, count);
  gtk_target_table_free(targets, count);
  gtk_target_list_unref(list);
}

void on_text(GtkClipboard*, const gchar* text, gpointer data) {
  auto* responder = static_cast<framework::Responder*>(data);
  responder->resolve(text ? std::string(text) : std::string());
  delete responder;
}

}  // namespace

void ClipboardService::handle(framework::ServiceCall& call, framework::Responder responder) {
  // GTK's clipboard belongs to the event-loop thread.
  app_->run_on_loop([this, operation = call.operation, args = call.args, responder] {
    try {
      handle_on_loop(operation, args, responder);
    } catch (const std::exception& error) {
      responder.reject(error.what());
    }
  });
}

void ClipboardService::handle_on_loop(const std::string& operation, const nlohmann::json& args,
                                      framework::Responder responder) {
  GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
  const framework::CommandArgs read("plugin:clipboard-manager|" + operation, args);
  if (operation == "write_text") {
    const std::string text = read.string("text");
    gtk_clipboard_set_text(clipboard, text.c_str(), static_cast<gint>(text.size()));
    gtk_clipboard_store(clipboard);
    responder.resolve(nullptr);
  } else if (operation == "read_text") {
    gtk_clipboard_request_text(clipboard, on_text, new framework::Responder(responder));
  } else if (operation == "write_html") {
    const std::string html = read.string("html");
    write_html(clipboard, html, read.optional_string("altText").value_or(html));
    responder.resolve(nullptr);
  } else if (operation == "clear") {
    gtk_clipboard_set_text(clipboard, "", 0);
    responder.resolve(nullptr);
  } else if (operation == "read_image" || operation == "write_image") {
    throw framework::CommandError("images on the clipboard are not supported");
  } else {
    throw framework::CommandError("Command plugin:clipboard-manager|" + operation + " not found");
  }
}

}  // namespace vornhal::services
