#include "dialog_service.h"

#include <gtk/gtk.h>

#include "framework/app.h"
#include "framework/gtk/gtk_web_window.h"

namespace vornhal::services {
namespace {

GtkWindow* parent_of(const framework::ServiceCall& call) {
  auto* window = dynamic_cast<framework::gtk::GtkWebWindow*>(call.window);
  return window && window->alive() ? window->native_window() : nullptr;
}

nlohmann::json options_of(const nlohmann::json& args) {
  if (args.is_object() && args.contains("options") && args["options"].is_object()) return args["options"];
  return args.is_object() ? args : nlohmann::json::object();
}

std::string text_option(const nlohmann::json& options, const char* key, const std::string& fallback = {}) {
  auto it = options.find(key);
  return it != options.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void add_filters(GtkFileChooser* chooser, const nlohmann::json& options) {
  auto it = options.find("filters");
  if (it == options.end() || !it->is_array()) return;
  for (const auto& entry : *it) {
    if (!entry.is_object()) continue;
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, text_option(entry, "name").c_str());
    if (entry.contains("extensions") && entry["extensions"].is_array()) {
      for (const auto& extension : entry["extensions"]) {
        if (!extension.is_string()) continue;
        const std::string ext = extension.get<std::string>();
        gtk_file_filter_add_pattern(filter, ext == "*" ? "*" : ("*." + ext).c_str());
      }
    }
    gtk_file_chooser_add_filter(chooser, filter);
  }
}

struct ChooserJob {
  framework::App* app;
  framework::Responder responder;
  bool multiple;
};

void on_chooser_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  auto* job = static_cast<ChooserJob*>(data);
  nlohmann::json result = nullptr;
  if (response == GTK_RESPONSE_ACCEPT) {
    GSList* files = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
    nlohmann::json picked = nlohmann::json::array();
    for (GSList* item = files; item; item = item->next) {
      auto* name = static_cast<gchar*>(item->data);
      job->app->picked_paths().add(name);
      picked.push_back(std::string(name));
      g_free(name);
    }
    g_slist_free(files);
    if (!picked.empty()) result = job->multiple ? picked : picked[0];
  }
  job->responder.resolve(result);
  delete job;
  g_object_unref(dialog);
}

void on_message_response(GtkDialog* dialog, gint response, gpointer data) {
  auto* responder = static_cast<framework::Responder*>(data);
  const bool ok = response == GTK_RESPONSE_OK || response == GTK_RESPONSE_YES || response == GTK_RESPONSE_ACCEPT;
  responder->resolve(ok ? "Ok" : "Cancel");
  delete responder;
  gtk_widget_destroy(GTK_WIDGET(dialog));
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
  const nlohmann::json options = options_of(call.args);
  const bool directory = options.value("directory", false);
  const bool multiple = !save && options.value("multiple", false);
  const GtkFileChooserAction action = save        ? GTK_FILE_CHOOSER_ACTION_SAVE
                                      : directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                                  : GTK_FILE_CHOOSER_ACTION_OPEN;
  const std::string title = text_option(options, "title", save ? "Save" : "Open");
  GtkFileChooserNative* chooser =
      gtk_file_chooser_native_new(title.c_str(), parent_of(call), action, save ? "_Save" : "_Open", "_Cancel");
  GtkFileChooser* as_chooser = GTK_FILE_CHOOSER(chooser);
  gtk_file_chooser_set_select_multiple(as_chooser, multiple);
  gtk_file_chooser_set_do_overwrite_confirmation(as_chooser, TRUE);
  add_filters(as_chooser, options);
  const std::string default_path = text_option(options, "defaultPath");
  if (!default_path.empty()) {
    std::filesystem::path path(default_path);
    if (path.is_absolute() && std::filesystem::is_directory(path)) {
      gtk_file_chooser_set_current_folder(as_chooser, path.c_str());
    } else {
      if (path.is_absolute() && std::filesystem::is_directory(path.parent_path())) {
        gtk_file_chooser_set_current_folder(as_chooser, path.parent_path().c_str());
      }
      if (save) gtk_file_chooser_set_current_name(as_chooser, path.filename().c_str());
    }
  }
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
  auto* job = new ChooserJob{app_, responder, multiple};
  g_signal_connect(chooser, "response", G_CALLBACK(on_chooser_response), job);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
}

void DialogService::show_message(const framework::ServiceCall& call, framework::Responder responder) {
  const std::string message = call.arguments().string("message");
  const nlohmann::json options = options_of(call.args);
  const std::string kind = text_option(options, "kind", "info");
  const GtkMessageType type = kind == "error" ? GTK_MESSAGE_ERROR : kind == "warning" ? GTK_MESSAGE_WARNING : GTK_MESSAGE_INFO;
  GtkWidget* dialog = gtk_message_dialog_new(parent_of(call), static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), type,
                                             GTK_BUTTONS_NONE, "%s", message.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), text_option(options, "title").c_str());
  gtk_dialog_add_button(GTK_DIALOG(dialog), text_option(options, "okLabel", text_option(options, "okButtonLabel", "OK")).c_str(),
                        GTK_RESPONSE_OK);
  g_signal_connect(dialog, "response", G_CALLBACK(on_message_response), new framework::Responder(responder));
  gtk_widget_show_all(dialog);
}

}  // namespace vornhal::services
