// updater bindings: attach the updater service's operations to the global API object.
(function () {
  const api = window.__VORNHAL__;
  if (!api || api.updater) return;
  const op = api.core.operation('updater');
  api.updater = {
    check: op('check'),
    download: op('download'),
    install: op('install'),
    downloadAndInstall: op('download_and_install'),
  };
})();
