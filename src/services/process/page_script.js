// process bindings: attach the process service's operations to the global API object.
(function () {
  const api = window.__VORNHAL__;
  if (!api || api.process) return;
  const op = api.core.operation('process');
  api.process = {
    exit: op('exit'),
    restart: op('restart'),
  };
})();
