// Test build only: drives the real page from inside the desktop host, as a user
// would, and reports each stage through the test command "e2e_report".
// window.__VORNHAL_E2E__ = {scenario, firmUsername, username, password, zoomLevel}
(function () {
  if (window.top !== window || !window.__VORNHAL_E2E__) return;
  const settings = window.__VORNHAL_E2E__;
  const internals = window.__VORNHAL_INTERNALS__;
  const call = function (command, args) {
    return internals.invoke(command, args || {});
  };
  const report = function (stage, data) {
    return call('e2e_report', Object.assign({ scenario: settings.scenario, stage: stage }, data || {}));
  };
  const sleep = function (ms) {
    return new Promise(function (resolve) {
      setTimeout(resolve, ms);
    });
  };
  const waitFor = async function (what, find, timeoutMs) {
    const until = Date.now() + (timeoutMs || 30000);
    for (;;) {
      const found = find();
      if (found) return found;
      if (Date.now() > until) throw new Error('timed out waiting for ' + what);
      await sleep(100);
    }
  };
  const byText = function (selector, text) {
    return Array.from(document.querySelectorAll(selector)).find(function (element) {
      return element.textContent.trim() === text;
    });
  };
  // React reads a controlled input's value through the native setter and an input event.
  const type = function (input, value) {
    const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
    setter.call(input, value);
    input.dispatchEvent(new Event('input', { bubbles: true }));
  };
  const press = function (element) {
    ['pointerdown', 'mousedown', 'pointerup', 'mouseup', 'click'].forEach(function (name) {
      const Kind = name.indexOf('pointer') === 0 ? PointerEvent : MouseEvent;
      element.dispatchEvent(new Kind(name, { bubbles: true, cancelable: true, button: 0, pointerType: 'mouse', isPrimary: true }));
    });
  };
  const titleBarButtons = function () {
    return Array.from(document.querySelectorAll('[data-titlebar-host] button[aria-label]')).map(function (b) {
      return b.getAttribute('aria-label');
    });
  };

  if (settings.zoomLevel) {
    localStorage.setItem('user-preferences', JSON.stringify({ state: { zoomLevel: settings.zoomLevel }, version: 0 }));
  }

  const scenarios = {
    // Sign-in screen from the embedded assets, sign-in over the cross-origin
    // session, the title bar with a real drag, and "Quit Vornhal?".
    session: async function () {
      // Signing in loads the page again; the script then resumes after the sign-in.
      if (sessionStorage.getItem('vornhal-e2e-stage') !== 'signing-in') {
        const company = await waitFor('the sign-in screen', function () {
          return document.querySelector('input[placeholder="your-company"]');
        });
        await waitFor('the title bar', function () {
          return titleBarButtons().length === 3;
        });
        await report('sign-in-screen', {
          href: location.href,
          titleBarButtons: titleBarButtons(),
        });
        sessionStorage.setItem('vornhal-e2e-stage', 'signing-in');
        type(company, settings.firmUsername);
        type(document.querySelector('input[placeholder="username"]'), settings.username);
        type(document.querySelector('input[placeholder="••••••••"]'), settings.password);
        press(byText('button', 'Sign In'));
      }
      await waitFor('the application', function () {
        return document.querySelector('[data-session-view="application"]');
      }, 45000);
      sessionStorage.removeItem('vornhal-e2e-stage');
      await sleep(500);
      await report('signed-in', { innerWidth: window.innerWidth });

      const spacer = document.querySelector('[data-titlebar] [data-vornhal-drag-region].flex-1');
      const box = spacer.getBoundingClientRect();
      const moved = await call('e2e_drag', {
        fx: (box.left + box.width / 2) / window.innerWidth,
        fy: (box.top + box.height / 2) / window.innerHeight,
        dx: 120,
        dy: 80,
      });
      await report('dragged', { moved: moved });

      await call('e2e_request_close');
      await waitFor('the quit dialog', function () {
        return byText('h2', 'Quit Vornhal?');
      });
      const dialogText = document.querySelector('[data-quit-dialog]').textContent;
      press(byText('button', 'Continue working'));
      await waitFor('the quit dialog to leave', function () {
        return !document.querySelector('[data-quit-dialog]');
      });
      await sleep(800);
      await report('kept-open', { dialogText: dialogText });

      await call('e2e_request_close');
      await waitFor('the quit dialog again', function () {
        return byText('button', 'Close app');
      });
      await report('closing', { commands: await call('e2e_commands') });
      press(byText('button', 'Close app'));
    },

    // A newer release with a correctly signed installer: the client downloads,
    // verifies and starts it, then ends the program by itself.
    'update-installs': async function () {
      await report('waiting-for-update', {});
      await sleep(60000);
      await report('still-running', { body: document.body.innerText.slice(0, 2000) });
      await call('e2e_finish');
    },

    // The same release with a changed installer: the install fails and the
    // dialog offers "Retry".
    'update-tampered': async function () {
      const retry = await waitFor('the Retry button', function () {
        return byText('button', 'Retry');
      }, 60000);
      const dialog = document.querySelector('[data-update-dialog]');
      await report('update-error', {
        source: dialog && dialog.getAttribute('data-update-dialog'),
        phase: dialog && dialog.getAttribute('data-update-phase'),
        text: dialog ? dialog.innerText : '',
        button: retry.textContent.trim(),
      });
      await call('e2e_finish');
    },
  };

  window.addEventListener('DOMContentLoaded', function () {
    const run = scenarios[settings.scenario];
    if (!run) return;
    run().catch(async function (error) {
      try {
        await report('failed', { error: String(error && error.message ? error.message : error), body: document.body.innerText.slice(0, 2000) });
      } finally {
        call('e2e_finish');
      }
    });
  });
})();
