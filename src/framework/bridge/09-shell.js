// shell bindings: attach the shell service's operations to the global API object.
(function () {
  const api = window.__VORNHAL__;
  if (!api || api.shell) return;
  const invoke = api.core.invoke;
  const op = function (name) {
    return function (args) {
      return invoke('plugin:shell|' + name, args);
    };
  };
  api.shell = {
    open: op('open'),
  };
})();
