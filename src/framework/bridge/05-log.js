// log bindings: attach the log service's operations to the global API object.
(function () {
  const api = window.__VORNHAL__;
  if (!api || api.log) return;
  const invoke = api.core.invoke;
  const op = function (name) {
    return function (args) {
      return invoke('plugin:log|' + name, args);
    };
  };
  api.log = {
    log: op('log'),
  };
})();
