// dialog bindings: attach the dialog service's operations to the global API object.
(function () {
  const api = window.__VORNHAL__;
  if (!api || api.dialog) return;
  const op = api.core.operation('dialog');
  api.dialog = {
    message: op('message'),
    open: op('open'),
    save: op('save'),
  };
})();
