/*
 * Puts text and HTML on GTK's CLIPBOARD selection and reads text back. Plain text is handed to GTK
 * at once, while HTML stays in a heap object that GTK asks for on each paste through provide_html
 * and gives up through release_html. Reads are asynchronous: the callback travels on the heap to
 * on_text, which runs it and then frees it.
 */
#include "gtk_clipboard.h"

#include <stdexcept>

#include <gtk/gtk.h>

namespace vornhal::framework::gtk {
namespace {

struct HtmlContent {
  std::string html;
  std::string alt_text;
};

enum Target : guint { kHtmlTarget = 1, kTextTarget = 2 };

GtkClipboard* system_clipboard() { return gtk_clipboard_get(GDK_SELECTION_CLIPBOARD); }

void provide_html(GtkClipboard*, GtkSelectionData* selection, guint info, gpointer data) {
  auto* content = static_cast<HtmlContent*>(data);
  if (info == kHtmlTarget) {
    gtk_selection_data_set(selection, gdk_atom_intern_static_string("text/html"), 8,
                           reinterpret_cast<const guchar*>(content->html.data()),
                           static_cast<gint>(content->html.size()));
  } else {
    gtk_selection_data_set_text(selection, content->alt_text.c_str(), static_cast<gint>(content->alt_text.size()));
  }
}

// GTK calls this once other contents replace the HTML or the clipboard is cleared; until then
// content must stay alive.
void release_html(GtkClipboard*, gpointer data) { delete static_cast<HtmlContent*>(data); }

void on_text(GtkClipboard*, const gchar* text, gpointer data) {
  // Null text means the clipboard holds nothing readable as text, and done then gets an empty
  // string.
  auto* done = static_cast<std::function<void(std::string)>*>(data);
  (*done)(text ? std::string(text) : std::string());
  delete done;
}

}  // namespace

void GtkSystemClipboard::write_text(const std::string& text) {
  GtkClipboard* clipboard = system_clipboard();
  gtk_clipboard_set_text(clipboard, text.c_str(), static_cast<gint>(text.size()));
  // Asks the desktop's clipboard manager to keep a copy, so the text can outlive the application.
  gtk_clipboard_store(clipboard);
}

void GtkSystemClipboard::read_text(std::function<void(std::string)> done) {
  gtk_clipboard_request_text(system_clipboard(), on_text, new std::function<void(std::string)>(std::move(done)));
}

void GtkSystemClipboard::write_html(const std::string& html, const std::string& alt_text) {
  GtkClipboard* clipboard = system_clipboard();
  GtkTargetList* list = gtk_target_list_new(nullptr, 0);
  gtk_target_list_add(list, gdk_atom_intern_static_string("text/html"), 0, kHtmlTarget);
  // Every text format shares kTextTarget, so provide_html answers them all from its else branch
  // with alt_text.
  gtk_target_list_add_text_targets(list, kTextTarget);
  int count = 0;
  GtkTargetEntry* targets = gtk_target_table_new_from_list(list, &count);
  auto* content = new HtmlContent{html, alt_text};
  if (!gtk_clipboard_set_with_data(clipboard, targets, static_cast<guint>(count), provide_html, release_html,
                                   content)) {
    // GTK ignores both callbacks when the call fails, so release_html won't run and content is
    // freed here.
    delete content;
    gtk_target_table_free(targets, count);
    gtk_target_list_unref(list);
    throw std::runtime_error("the clipboard could not be written");
  }
  gtk_clipboard_set_can_store(clipboard, targets, count);
  gtk_target_table_free(targets, count);
  gtk_target_list_unref(list);
}

void GtkSystemClipboard::clear() { gtk_clipboard_set_text(system_clipboard(), "", 0); }

}  // namespace vornhal::framework::gtk
