// updater bindings: attach the updater service's operations to the global API object.
(function () {
  const api = window.__VORNHAL__;
  if (!api || api.updater) return;
  const invoke = api.core.invoke;
  const op = function (name) {
    return function (args) {
      return invoke('plugin:updater|' + name, args);
    };
  };
  api.updater = {
    check: op('check'),
    download: op('download'),
    install: op('install'),
    downloadAndInstall: op('download_and_install'),
  };
})();
