// notification bindings: attach the notification service's operations to the global API object.
(function () {
  const api = window.__VORNHAL__;
  if (!api || api.notification) return;
  const op = api.core.operation('notification');
  api.notification = {
    isPermissionGranted: op('is_permission_granted'),
    requestPermission: op('request_permission'),
    permissionState: op('permission_state'),
    notify: op('notify'),
    show: op('show'),
    cancel: op('cancel'),
    getActive: op('get_active'),
    getPending: op('get_pending'),
    removeActive: op('remove_active'),
  };
})();
