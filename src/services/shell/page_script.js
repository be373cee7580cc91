// shell bindings: attach the shell service's operations to the global API object.
(function () {
  const api = window.__VORNHAL__;
  if (!api || api.shell) return;
  const op = api.core.operation('shell');
  api.shell = {
    open: op('open'),
  };
})();
