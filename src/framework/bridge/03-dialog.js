// dialog bindings: attach the dialog service's operations to the global API object.
(function () {
  const api = window.__VORNHAL__;
  if (!api || api.dialog) return;
  const invoke = api.core.invoke;
  const op = function (name) {
    return function (args) {
      return invoke('plugin:dialog|' + name, args);
    };
  };
  api.dialog = {
    message: op('message'),
    open: op('open'),
    save: op('save'),
  };
})();
