/*
 * Steers a download from its start to a destination or a cancellation. watch_downloads hooks the
 * web context, each started download then gets a handler for its destination, and that handler
 * cleans the suggested name and passes it to the current chooser. The chooser's answer arrives
 * later through a callback that sets the destination or cancels. download_unshowable_response
 * feeds the same path by turning a page load into a download.
 */
#include "downloads.h"

#include <cctype>
#include <utility>

namespace vornhal::framework::gtk {
namespace {

// Returned by reference so that set_destination_chooser_for_tests can replace the one chooser
// shared by all downloads.
DestinationChooser& chooser() {
  static DestinationChooser current = ask_with_save_dialog;
  return current;
}

GtkWindow* parent_window_of(WebKitDownload* download) {
  WebKitWebView* view = webkit_download_get_web_view(download);
  if (!view) return nullptr;
  GtkWidget* top = gtk_widget_get_toplevel(GTK_WIDGET(view));
  // For a view that is in no window, gtk_widget_get_toplevel returns the topmost widget it finds,
  // hence the type check.
  return GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : nullptr;
}

// Carries the C++ callback through the signal's untyped data pointer; the response handler deletes
// it.
struct SaveDialogJob {
  DestinationAnswer answer;
};

void on_save_dialog_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  auto* job = static_cast<SaveDialogJob*>(data);
  std::optional<std::string> chosen;
  if (response == GTK_RESPONSE_ACCEPT) {
    if (gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
      chosen = std::string(name);
      g_free(name);
    }
  }
  // The callback is moved out first so that the job and the dialog reference are released before
  // it runs.
  auto answer = std::move(job->answer);
  delete job;
  g_object_unref(dialog);
  answer(std::move(chosen));
}

gboolean on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer) {
  g_object_ref(download);  // held until the user answers
  const std::string name = plain_file_name(suggested ? suggested : "");
  // A chooser must call its answer exactly once: the callback drops the reference taken above, so
  // a second call would release it twice and no call would leave the download pending.
  chooser()(parent_window_of(download), name, [download](std::optional<std::string> path) {
    gchar* uri =
        path && g_path_is_absolute(path->c_str()) ? g_filename_to_uri(path->c_str(), nullptr, nullptr) : nullptr;
    if (uri) {
      // The dialog already asked before replacing an existing file.
      webkit_download_set_allow_overwrite(download, TRUE);
      webkit_download_set_destination(download, uri);
      g_free(uri);
    } else {
      // Reached for a cancelled dialog, a relative path, or a path that cannot be converted to a
      // URI.
      webkit_download_cancel(download);
    }
    g_object_unref(download);
  });
  return TRUE;  // decided asynchronously: nothing is written before the answer
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), nullptr);
}

}  // namespace

std::string plain_file_name(std::string_view suggested) {
  const auto cut = suggested.find_last_of("/\\");
  std::string_view last = cut == std::string_view::npos ? suggested : suggested.substr(cut + 1);
  std::string name;
  for (char c : last) {
    // As a signed char, a UTF-8 byte above 0x7f would be negative and pass for a control
    // character; the cast prevents that.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) continue;
    name.push_back(c);
  }
  // Leading dots go as well as blanks, but just blanks are cut at the end: "a/..notes.txt " gives
  // "notes.txt", while ".." has nothing left and becomes "download".
  const auto first = name.find_first_not_of(" .");
  const auto end = name.find_last_not_of(' ');
  name = first == std::string::npos ? std::string() : name.substr(first, end - first + 1);
  return name.empty() ? "download" : name;
}

void ask_with_save_dialog(GtkWindow* parent, const std::string& suggested_name, DestinationAnswer answer) {
  // Unlike a toplevel widget, a native chooser is not owned by GTK; this reference keeps it alive
  // until the response handler releases it.
  GtkFileChooserNative* dialog =
      gtk_file_chooser_native_new("Save File", parent, GTK_FILE_CHOOSER_ACTION_SAVE, "_Save", "_Cancel");
  GtkFileChooser* as_chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(as_chooser, TRUE);
  gtk_file_chooser_set_current_name(as_chooser, suggested_name.c_str());
  if (const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD)) {
    gtk_file_chooser_set_current_folder(as_chooser, downloads);
  }
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  g_signal_connect(dialog, "response", G_CALLBACK(on_save_dialog_response), new SaveDialogJob{std::move(answer)});
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

void set_destination_chooser_for_tests(DestinationChooser replacement) {
  chooser() = replacement ? std::move(replacement) : DestinationChooser(ask_with_save_dialog);
}

void watch_downloads(WebKitWebContext* context) {
  g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), nullptr);
}

bool download_unshowable_response(WebKitPolicyDecision* decision) {
  auto* response_decision = WEBKIT_RESPONSE_POLICY_DECISION(decision);
  // Frames and subresources are left to the caller's other handling.
  if (!webkit_response_policy_decision_is_main_frame_main_resource(response_decision)) return false;
  WebKitURIResponse* response = webkit_response_policy_decision_get_response(response_decision);
  SoupMessageHeaders* headers = response ? webkit_uri_response_get_http_headers(response) : nullptr;
  // Stays null when the header is absent or unreadable, which g_free accepts.
  char* disposition = nullptr;
  const bool attachment = headers && soup_message_headers_get_content_disposition(headers, &disposition, nullptr) &&
                          disposition && g_ascii_strcasecmp(disposition, "attachment") == 0;
  g_free(disposition);
  // An attachment is downloaded even if its type could be shown: text/plain normally displays, but
  // with "Content-Disposition: attachment" it is saved.
  if (!attachment && webkit_response_policy_decision_is_mime_type_supported(response_decision)) return false;
  webkit_policy_decision_download(decision);
  return true;
}

}  // namespace vornhal::framework::gtk
