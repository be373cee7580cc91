// opener bindings: attach the opener service's operations to the global API object.
(function () {
  const api = window.__VORNHAL__;
  if (!api || api.opener) return;
  const op = api.core.operation('opener');
  api.opener = {
    openUrl: op('open_url'),
    openPath: op('open_path'),
    revealItemInDir: op('reveal_item_in_dir'),
  };
})();
