/*
 * Holds the page script that catches link clicks and hands their addresses to the opener's
 * open_url command. It calls the page's invoke function when there is one and otherwise posts the
 * same command straight to the web view's message handler.
 */
#include "link_interception_script.h"

namespace vornhal::services {

// Listens on window in the bubbling phase so every handler of the page has run
// first; a click the page already handled (defaultPrevented) is left alone.
const std::string& link_interception_script() {
  // Built once and returned by reference, so it stays valid while the program runs. The window
  // property at the top keeps a second run from adding a second listener. Walking composedPath
  // finds the link even when a nested element was clicked; a ctrl-click on an https: link is taken
  // over, one on a file: link is left to the web view.
  static const std::string script = R"JS((function () {
  if (window.__VORNHAL_LINK_INTERCEPTION__) return;
  Object.defineProperty(window, '__VORNHAL_LINK_INTERCEPTION__', { value: true });
  var opened = ['http:', 'https:', 'mailto:', 'tel:'];
  var nextId = -1;
  function openUrl(url) {
    var internals = window.__VORNHAL_INTERNALS__;
    if (internals && typeof internals.invoke === 'function') {
      Promise.resolve(internals.invoke('plugin:opener|open_url', { url: url })).catch(function (e) {
        console.error('[opener] could not open ' + url, e);
      });
      return;
    }
    window.webkit.messageHandlers.vornhal_ipc.postMessage(
      JSON.stringify({ id: nextId--, cmd: 'plugin:opener|open_url', args: { url: url } }));
  }
  window.addEventListener('click', function (event) {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    var path = typeof event.composedPath === 'function' ? event.composedPath() : [];
    var link = null;
    for (var i = 0; i < path.length; i++) {
      var node = path[i];
      if (node && node.tagName && node.tagName.toUpperCase() === 'A' && node.href) { link = node; break; }
    }
    if (!link) return;
    if (!(link.target === '_blank' || event.ctrlKey || event.shiftKey)) return;
    var url;
    try { url = new URL(link.href, document.baseURI); } catch (e) { return; }
    if (opened.indexOf(url.protocol) < 0) return;
    event.preventDefault();
    openUrl(url.href);
  });
})();
)JS";
  return script;
}

}  // namespace vornhal::services
