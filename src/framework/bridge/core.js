// Core bindings: the IPC internals, the global API object, the window metadata and
// the call helper every service's page script uses.
(function () {
  if (window.__VORNHAL_INTERNALS__) return;

  const pending = new Map(); // call id -> {resolve, reject}
  const listeners = new Map(); // event name -> Map(handler id -> function)
  let nextId = 1;

  function post(message) {
    const text = JSON.stringify(message);
    const gtk = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.vornhal_ipc;
    if (gtk) return gtk.postMessage(text);
    const edge = window.chrome && window.chrome.webview;
    if (edge) return edge.postMessage(text);
    throw new Error('no native message channel');
  }

  function invoke(cmd, args) {
    return new Promise(function (resolve, reject) {
      const id = nextId++;
      pending.set(id, { resolve: resolve, reject: reject });
      try {
        post({ id: id, cmd: String(cmd), args: args === undefined ? {} : args });
      } catch (error) {
        pending.delete(id);
        reject(String(error && error.message ? error.message : error));
      }
    });
  }

  const internals = {
    invoke: invoke,
    // Called by the host with the answer to call `id`.
    onReply: function (id, ok, payload) {
      const call = pending.get(id);
      if (!call) return;
      pending.delete(id);
      if (ok) call.resolve(payload);
      else call.reject(payload);
    },
    // Called by the host for an event sent to this page.
    onEvent: function (name, payload) {
      const handlers = listeners.get(name);
      if (!handlers) return;
      Array.from(handlers.values()).forEach(function (handler) {
        try {
          handler({ event: name, payload: payload });
        } catch (error) {
          console.error(error);
        }
      });
    },
    pendingCount: function () {
      return pending.size;
    },
  };
  Object.defineProperty(window, '__VORNHAL_INTERNALS__', { value: Object.freeze(internals) });

  function call(service, operation) {
    return function (args) {
      return invoke('plugin:' + service + '|' + operation, args);
    };
  }

  // The call helper of the services' page scripts: operation('fs')('read_file')
  // is the function that calls plugin:fs|read_file.
  function operation(service) {
    return function (name) {
      return call(service, name);
    };
  }

  async function listen(event, handler) {
    const handlerId = nextId++;
    if (!listeners.has(event)) listeners.set(event, new Map());
    listeners.get(event).set(handlerId, handler);
    let eventId;
    try {
      eventId = await invoke('plugin:event|listen', { event: event, handler: handlerId });
    } catch (error) {
      listeners.get(event).delete(handlerId);
      throw error;
    }
    return function unlisten() {
      const handlers = listeners.get(event);
      if (handlers) handlers.delete(handlerId);
      return invoke('plugin:event|unlisten', { event: event, eventId: eventId });
    };
  }

  async function once(event, handler) {
    const unlisten = await listen(event, function (e) {
      unlisten();
      handler(e);
    });
    return unlisten;
  }

  const windowCall = function (operation) {
    return function (args) {
      return invoke('plugin:window|' + operation, Object.assign({ label: 'main' }, args || {}));
    };
  };

  const api = {
    isDesktop: true,
    core: { invoke: invoke, operation: operation },
    event: {
      listen: listen,
      once: once,
      emit: function (event, payload) {
        return invoke('plugin:event|emit', { event: event, payload: payload });
      },
      emitTo: function (target, event, payload) {
        return invoke('plugin:event|emit_to', { target: target, event: event, payload: payload });
      },
    },
    window: {
      label: 'main',
      minimize: windowCall('minimize'),
      toggleMaximize: windowCall('toggle_maximize'),
      isMaximized: windowCall('is_maximized'),
      startDragging: windowCall('start_dragging'),
      close: windowCall('close'),
      innerSize: windowCall('inner_size'),
      scaleFactor: windowCall('scale_factor'),
      title: windowCall('title'),
      call: function (operation, args) {
        return windowCall(operation)(args);
      },
    },
    path: {
      tempDir: function () {
        return invoke('plugin:path|resolve_directory', { directory: 'temp' });
      },
      resolveDirectory: function (directory, path) {
        return invoke('plugin:path|resolve_directory', { directory: directory, path: path });
      },
      join: function () {
        return invoke('plugin:path|join', { paths: Array.from(arguments) });
      },
      resolve: function () {
        return invoke('plugin:path|resolve', { paths: Array.from(arguments) });
      },
      normalize: function (path) {
        return invoke('plugin:path|normalize', { path: path });
      },
      dirname: function (path) {
        return invoke('plugin:path|dirname', { path: path });
      },
      extname: function (path) {
        return invoke('plugin:path|extname', { path: path });
      },
      basename: function (path, ext) {
        return invoke('plugin:path|basename', { path: path, ext: ext });
      },
      isAbsolute: function (path) {
        return invoke('plugin:path|is_absolute', { path: path });
      },
    },
    app: {
      getName: call('app', 'name'),
      getVersion: call('app', 'version'),
      getIdentifier: call('app', 'identifier'),
      getFrameworkVersion: call('app', 'framework_version'),
      getBundleType: call('app', 'bundle_type'),
    },
    menu: {
      call: function (operation, args) {
        return invoke('plugin:menu|' + operation, args);
      },
      popup: call('menu', 'popup'),
    },
    // No service of this host answers the log area; the binding stays for pages that probe it.
    log: {
      log: call('log', 'log'),
    },
  };
  Object.defineProperty(window, '__VORNHAL__', { value: api });
  Object.defineProperty(window, '__VORNHAL_METADATA__', {
    value: Object.freeze({ currentWindow: { label: 'main' }, currentWebview: { label: 'main', windowLabel: 'main' } }),
  });
})();
