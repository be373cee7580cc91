// opener bindings: attach the opener service's operations to the global API object.
(function () {
  const api = window.__VORNHAL__;
  if (!api || api.opener) return;
  const invoke = api.core.invoke;
  const op = function (name) {
    return function (args) {
      return invoke('plugin:opener|' + name, args);
    };
  };
  api.opener = {
    openUrl: op('open_url'),
    openPath: op('open_path'),
    revealItemInDir: op('reveal_item_in_dir'),
  };
})();
