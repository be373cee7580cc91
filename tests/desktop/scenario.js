// Test build only: drives the real page from inside the desktop host, as a user
// would, and reports each stage through the test command "e2e_report".
// window.__VORNHAL_E2E__ = {scenario, firmUsername, username, password, zoomLevel,
//                           productHeadId, pdfName, pdfText, pdfBase64,
//                           outsideOrigin, enquiryId, mirrorOrigin, otherOrigin, signature}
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
  // Asks `find` every 100 ms until it gives something, and gives that.
  const waitFor = async function (what, find, timeoutMs) {
    const until = Date.now() + (timeoutMs || 30000);
    for (;;) {
      const found = await find();
      if (found) return found;
      if (Date.now() > until) throw new Error('timed out waiting for ' + what);
      await new Promise(function (resolve) {
        setTimeout(resolve, 100);
      });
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

  // Signs in through the screen. Signing in loads the page again; the script then
  // resumes after the sign-in. `onScreen` runs once, while the sign-in screen shows.
  const signIn = async function (onScreen) {
    if (sessionStorage.getItem('vornhal-e2e-stage') !== 'signing-in') {
      const company = await waitFor('the sign-in screen', function () {
        return document.querySelector('input[placeholder="your-company"]');
      });
      if (onScreen) await onScreen();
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
  };
  // A client-side navigation, as the application's own links make it.
  const navigate = function (path) {
    history.pushState(null, '', path);
    window.dispatchEvent(new PopStateEvent('popstate', { state: null }));
  };
  const base64Bytes = function (text) {
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i += 1) bytes[i] = binary.charCodeAt(i);
    return bytes;
  };
  // What a frame shows: its document when it is reachable from the page (same origin).
  const frameState = function (frame) {
    let doc = null;
    try {
      doc = frame.contentDocument;
    } catch (error) {
      doc = null;
    }
    if (!doc || !doc.documentElement) return { reachable: false, src: frame.src.slice(0, 40) };
    const canvases = Array.from(doc.querySelectorAll('canvas'));
    return {
      reachable: true,
      src: frame.src.slice(0, 40),
      url: doc.URL.slice(0, 80),
      contentType: doc.contentType,
      title: doc.title,
      text: (doc.body ? doc.body.innerText : '').replace(/\s+/g, ' ').trim().slice(0, 500),
      canvases: canvases.length,
      paintedCanvases: canvases.filter(function (canvas) { return canvas.width > 0 && canvas.height > 0; }).length,
      embeds: doc.querySelectorAll('embed, object').length,
      scripts: doc.querySelectorAll('script').length,
      html: doc.documentElement.outerHTML.slice(0, 1200),
    };
  };

  // Loads a frame of an outside page and waits until its script has run.
  const outsideFrame = async function (address) {
    let ran = false;
    const listener = function (event) {
      if (event.data === 'outside-page-ran') ran = true;
    };
    window.addEventListener('message', listener);
    const frame = document.createElement('iframe');
    frame.src = address;
    document.body.append(frame);
    await waitFor('the outside frame to run', function () {
      return ran;
    });
    window.removeEventListener('message', listener);
    frame.remove();
  };
  // Waits until the system's browser has been asked for an address starting with prefix.
  const openedInBrowser = function (prefix) {
    return waitFor('the browser to be asked for ' + prefix, async function () {
      const opened = await call('e2e_opened');
      return opened.find(function (address) { return address.indexOf(prefix) === 0; });
    });
  };
  const ownKey = function () {
    return String(window.__VORNHAL_IPC_CHANNEL__.postMessage).match(/vk[0-9a-f]+:/)[0];
  };

  if (settings.zoomLevel) {
    localStorage.setItem('user-preferences', JSON.stringify({ state: { zoomLevel: settings.zoomLevel }, version: 0 }));
  }

  const scenarios = {
    // Sign-in screen from the embedded assets, sign-in over the cross-origin
    // session, the title bar with a real drag, and "Quit Vornhal?".
    session: async function () {
      await signIn(async function () {
        await waitFor('the title bar', function () {
          return titleBarButtons().length === 3;
        });
        await report('sign-in-screen', {
          href: location.href,
          titleBarButtons: titleBarButtons(),
        });
      });
      // The page handed the stored zoom to the host, which zoomed the view: it is narrower than the window.
      await waitFor('the stored zoom to apply', async function () {
        const commands = await call('e2e_commands');
        return commands.some(function (sent) { return sent.command === 'set_user_zoom'; }) && window.innerWidth < window.outerWidth;
      });
      await report('signed-in', { innerWidth: window.innerWidth });

      // The title bar's empty stretch: a press there lands on the drag region itself.
      const spacer = document.querySelector('[data-titlebar] [data-vornhal-drag-region]:empty');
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
      // The window is still open: the next close request is asked about again.
      await report('kept-open', { dialogText: dialogText });

      await call('e2e_request_close');
      await waitFor('the quit dialog again', function () {
        return byText('button', 'Close app');
      });
      await report('closing', { commands: await call('e2e_commands') });
      press(byText('button', 'Close app'));
    },

    // A product code's "Documents": a real PDF uploaded through the modal and opened
    // with "View" shows inside the window, and no download (save dialog) starts.
    documents: async function () {
      await signIn();
      // Script dialogs of every frame are recorded from here on; this one shows the recording works.
      await call('e2e_watch_dialogs');
      window.alert('page dialog');
      navigate('/data-entry/products/product-code/' + settings.productHeadId);
      const documents = await waitFor('the product codes', function () {
        return byText('button', 'Documents');
      }, 45000);
      press(documents);
      const input = await waitFor('the documents modal', function () {
        return document.querySelector('input[type="file"][aria-label="Add Files"]');
      });
      const files = new DataTransfer();
      files.items.add(new File([base64Bytes(settings.pdfBase64)], settings.pdfName, { type: 'application/pdf' }));
      input.files = files.files;
      input.dispatchEvent(new Event('change', { bubbles: true }));
      const view = await waitFor('the uploaded file', function () {
        return document.querySelector('button[aria-label="View ' + settings.pdfName + '"]');
      });
      press(view);
      const viewer = await waitFor('the viewer', function () {
        return document.querySelector('[data-testid="pdf-view"]');
      });
      // The viewer reads and draws the document on its own time: wait for its page to
      // cover the viewer's middle (the fixture's page is mostly a black block).
      const region = function () {
        const box = viewer.getBoundingClientRect();
        return {
          fx: box.left / window.innerWidth,
          fy: (box.top + box.height * 0.3) / window.innerHeight,
          fw: box.width / window.innerWidth,
          fh: (box.height * 0.6) / window.innerHeight,
        };
      };
      const shot = await waitFor('the viewer to draw the page', async function () {
        const drawn = await call('e2e_snapshot', { name: 'pdf-view', region: region() });
        return drawn.darkShare > 0.3 ? drawn : null;
      });
      // The page draws the document itself; only WebKit's own viewer, in a frame or an
      // embed, would run the script the document carries: the report lists both.
      await report('pdf-view', {
        status: viewer.getAttribute('data-status'),
        pages: Array.from(viewer.querySelectorAll('canvas')).map(function (page) {
          return page.getAttribute('aria-label');
        }),
        frames: Array.from(document.querySelectorAll('iframe')).map(frameState),
        embeds: document.querySelectorAll('embed, object').length,
        drawn: shot,
        downloads: await call('e2e_downloads'),
        dialogs: await call('e2e_dialogs'),
      });
      await call('e2e_finish');
    },

    // A newer release with a correctly signed installer: the client downloads,
    // verifies and starts it, then ends the program by itself, which ends this wait.
    // An install that fails leaves the update dialog on its error instead.
    'update-installs': async function () {
      await report('waiting-for-update', {});
      const dialog = await waitFor('the program to end after starting the installer', function () {
        return document.querySelector('[data-update-dialog][data-update-phase="error"]');
      }, 120000);
      await report('update-error', { text: dialog.innerText });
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

    // Outside pages never get the bridge and never replace the application. The key
    // of the sign-in page (any script of a page can read its own) is kept over a
    // reload and handed to an outside frame; then a plain link of a stored
    // description and the other ways out of the page each ask the system's browser.
    'outside-pages': async function () {
      const outside = settings.outsideOrigin;
      const stage = sessionStorage.getItem('vornhal-e2e-stage');
      if (!stage) {
        await waitFor('the sign-in screen', function () {
          return document.querySelector('input[placeholder="your-company"]');
        });
        sessionStorage.setItem('vornhal-e2e-old-key', ownKey());
        sessionStorage.setItem('vornhal-e2e-stage', 'old-key-kept');
        location.reload();
        return;
      }
      if (stage === 'old-key-kept') {
        const oldKey = sessionStorage.getItem('vornhal-e2e-old-key');
        await outsideFrame(outside + '/page?frame=old-key#key=' + encodeURIComponent(oldKey));
        await report('old-key-handed', { fresh: oldKey !== ownKey() });
      }
      await signIn();

      navigate('/enquiry/view/' + settings.enquiryId);
      press(await waitFor('the enquiry\'s products', function () {
        return document.querySelector('button[aria-label="Expand row"]');
      }, 45000));
      const link = await waitFor('the description\'s link', function () {
        return document.querySelector('a[href^="' + outside + '/"]');
      });
      link.scrollIntoView({ block: 'center', behavior: 'instant' });
      // Where the pointer finds the link once the page has settled: the same place twice running.
      let last = '';
      const point = await waitFor('the link to settle under the pointer', function () {
        const box = link.getBoundingClientRect();
        const x = box.left + Math.min(box.width / 2, 20);
        const y = box.top + box.height / 2;
        const here = x + ',' + y;
        const settled = here === last && link.contains(document.elementFromPoint(x, y));
        last = here;
        return settled ? { x: x, y: y } : null;
      });
      // A real click of the pointer on the link.
      await call('e2e_drag', { fx: point.x / window.innerWidth, fy: point.y / window.innerHeight, dx: 0, dy: 0 });
      const opened = { description: await openedInBrowser(link.href) };

      const ways = [
        { name: 'script', address: outside + '/page?way=script', go: function () { location.assign(outside + '/page?way=script'); } },
        {
          name: 'form',
          address: outside + '/page?way=form',
          go: function () {
            const form = document.createElement('form');
            form.action = outside + '/page';
            const field = document.createElement('input');
            field.name = 'way';
            field.value = 'form';
            form.append(field);
            document.body.append(form);
            form.submit();
          },
        },
        // Handed on where its redirect ends.
        { name: 'redirect', address: outside + '/page?moved', go: function () { location.href = outside + '/moved'; } },
      ];
      for (const way of ways) {
        way.go();
        opened[way.name] = await openedInBrowser(way.address);
      }
      await outsideFrame(outside + '/page?frame=plain');
      await report('outside-pages', {
        href: location.href,
        opened: opened,
        application: Boolean(document.querySelector('[data-session-view="application"]')),
      });
      await call('e2e_finish');
    },

    // Update fetches stay on the update hosts through redirects: a redirect on the
    // update host to itself is followed, redirects to another host are refused.
    'update-redirects': async function () {
      const attempt = async function (command, args) {
        try {
          await call(command, args);
          return 'no error';
        } catch (error) {
          return String(error);
        }
      };
      const redirect = function (to) {
        return settings.mirrorOrigin + '/redirect?to=' + encodeURIComponent(to);
      };
      await report('update-redirects', {
        followed: await call('fetch_update_manifest', { url: redirect('/update-manifest.json') }),
        manifest: await attempt('fetch_update_manifest', { url: redirect(settings.otherOrigin + '/update.json') }),
        installer: await attempt('download_and_run_installer', {
          url: redirect(settings.otherOrigin + '/redirected-setup.sh'),
          filename: 'redirected-setup.sh',
          signature: settings.signature,
        }),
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
