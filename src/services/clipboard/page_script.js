// clipboard bindings: attach the clipboard-manager service's operations to the global API object.
(function () {
  const api = window.__VORNHAL__;
  if (!api || api.clipboard) return;
  const op = api.core.operation('clipboard-manager');
  api.clipboard = {
    readText: op('read_text'),
    writeText: op('write_text'),
    writeHtml: op('write_html'),
    readImage: op('read_image'),
    writeImage: op('write_image'),
    clear: op('clear'),
  };
})();
