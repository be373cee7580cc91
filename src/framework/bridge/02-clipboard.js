// clipboard bindings: attach the clipboard-manager service's operations to the global API object.
(function () {
  const api = window.__VORNHAL__;
  if (!api || api.clipboard) return;
  const invoke = api.core.invoke;
  const op = function (name) {
    return function (args) {
      return invoke('plugin:clipboard-manager|' + name, args);
    };
  };
  api.clipboard = {
    readText: op('read_text'),
    writeText: op('write_text'),
    writeHtml: op('write_html'),
    readImage: op('read_image'),
    writeImage: op('write_image'),
    clear: op('clear'),
  };
})();
