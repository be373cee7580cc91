// process bindings: attach the process service's operations to the global API object.
(function () {
  const api = window.__VORNHAL__;
  if (!api || api.process) return;
  const invoke = api.core.invoke;
  const op = function (name) {
    return function (args) {
      return invoke('plugin:process|' + name, args);
    };
  };
  api.process = {
    exit: op('exit'),
    restart: op('restart'),
  };
})();
