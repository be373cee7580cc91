// store bindings: attach the store service's operations to the global API object.
(function () {
  const api = window.__VORNHAL__;
  if (!api || api.store) return;
  const op = api.core.operation('store');
  api.store = {
    load: op('load'),
    get: op('get'),
    set: op('set'),
    has: op('has'),
    delete: op('delete'),
    clear: op('clear'),
    reset: op('reset'),
    keys: op('keys'),
    values: op('values'),
    entries: op('entries'),
    length: op('length'),
    save: op('save'),
    reload: op('reload'),
    getStore: op('get_store'),
  };
})();
