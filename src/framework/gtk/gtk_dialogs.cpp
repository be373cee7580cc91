/*
 * Builds file choosers and message boxes from a request and shows them without waiting for the
 * answer. Each show function moves its done callback to the heap and passes it to a response
 * handler. That handler turns GTK's response code into paths or a bool, runs done, then frees the
 * callback and the dialog.
 */
#include "gtk_dialogs.h"

#include <filesystem>

namespace vornhal::framework::gtk {
namespace {

// Extensions come without a dot: "png" becomes the pattern "*.png", while "*" is passed as it is
// and matches every file. An empty list adds no filter.
void add_filters(GtkFileChooser* chooser, const std::vector<FileDialogFilter>& filters) {
  for (const auto& entry : filters) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, entry.name.c_str());
    for (const auto& ext : entry.extensions)
      gtk_file_filter_add_pattern(filter, ext == "*" ? "*" : ("*." + ext).c_str());
    gtk_file_chooser_add_filter(chooser, filter);
  }
}

// Splits the path into a start folder and a proposed file name. With "/tmp/a.txt", where /tmp
// exists and a.txt is no folder, the chooser opens in /tmp and a save dialog proposes "a.txt". A
// relative "a.txt" sets only the name, and only when saving.
void start_in(GtkFileChooser* chooser, const std::string& default_path, bool save) {
  if (default_path.empty()) return;
  std::filesystem::path path(default_path);
  if (path.is_absolute() && std::filesystem::is_directory(path)) {
    gtk_file_chooser_set_current_folder(chooser, path.c_str());
    // Returning here keeps an existing folder's own name from being proposed as the file name.
    return;
  }
  if (path.is_absolute() && std::filesystem::is_directory(path.parent_path())) {
    gtk_file_chooser_set_current_folder(chooser, path.parent_path().c_str());
  }
  if (save) gtk_file_chooser_set_current_name(chooser, path.filename().c_str());
}

using PathsDone = std::function<void(std::vector<std::string>)>;

void on_chooser_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  auto* done = static_cast<PathsDone*>(data);
  std::vector<std::string> picked;
  // Cancelling or closing the chooser leaves picked empty, so done runs with no paths rather than
  // not at all.
  if (response == GTK_RESPONSE_ACCEPT) {
    GSList* files = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
    for (GSList* item = files; item; item = item->next) {
      auto* name = static_cast<gchar*>(item->data);
      picked.emplace_back(name);
      // The caller owns both the strings and the list, so each name is freed once copied and the
      // list after the loop.
      g_free(name);
    }
    g_slist_free(files);
  }
  (*done)(std::move(picked));
  delete done;
  // Drops the reference returned by gtk_file_chooser_native_new, which was held while the dialog
  // was showing.
  g_object_unref(dialog);
}

// Closing the box without pressing its button gives a different response code, so done receives
// false.
void on_message_response(GtkDialog* dialog, gint response, gpointer data) {
  auto* done = static_cast<std::function<void(bool)>*>(data);
  (*done)(response == GTK_RESPONSE_OK || response == GTK_RESPONSE_YES || response == GTK_RESPONSE_ACCEPT);
  delete done;
  gtk_widget_destroy(GTK_WIDGET(dialog));
}

}  // namespace

void show_gtk_file_dialog(GtkWindow* parent, const FileDialogRequest& request, PathsDone done) {
  const bool save = request.kind == FileDialogRequest::Kind::Save;
  const GtkFileChooserAction action = save ? GTK_FILE_CHOOSER_ACTION_SAVE
                                      : request.kind == FileDialogRequest::Kind::OpenFolder
                                          ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                          : GTK_FILE_CHOOSER_ACTION_OPEN;
  GtkFileChooserNative* chooser =
      gtk_file_chooser_native_new(request.title.c_str(), parent, action, save ? "_Save" : "_Open", "_Cancel");
  GtkFileChooser* as_chooser = GTK_FILE_CHOOSER(chooser);
  // A save dialog names one target, so request.multiple is ignored there.
  gtk_file_chooser_set_select_multiple(as_chooser, !save && request.multiple);
  gtk_file_chooser_set_do_overwrite_confirmation(as_chooser, TRUE);
  add_filters(as_chooser, request.filters);
  start_in(as_chooser, request.default_path, save);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
  g_signal_connect(chooser, "response", G_CALLBACK(on_chooser_response), new PathsDone(std::move(done)));
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
}

void show_gtk_message_dialog(GtkWindow* parent, const MessageDialogRequest& request, std::function<void(bool)> done) {
  const GtkMessageType type = request.kind == MessageDialogRequest::Kind::Error     ? GTK_MESSAGE_ERROR
                              : request.kind == MessageDialogRequest::Kind::Warning ? GTK_MESSAGE_WARNING
                                                                                    : GTK_MESSAGE_INFO;
  // The message goes in as an argument to "%s", so a percent sign in it is shown literally. No
  // stock buttons are created because the label comes from the request.
  GtkWidget* dialog =
      gtk_message_dialog_new(parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                             type, GTK_BUTTONS_NONE, "%s", request.message.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), request.title.c_str());
  gtk_dialog_add_button(GTK_DIALOG(dialog), request.ok_label.c_str(), GTK_RESPONSE_OK);
  g_signal_connect(dialog, "response", G_CALLBACK(on_message_response), new std::function<void(bool)>(std::move(done)));
  gtk_widget_show_all(dialog);
}

}  // namespace vornhal::framework::gtk
