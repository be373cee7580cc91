import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";

const fx = standInAndBrowserPerFile();

describe("build freshness in a browser", () => {
  it("purges and reloads once with a fresh v parameter when /version.json differs from the build", async () => {
    const context = await fx.browser.newContext();
    // Marks the session storage of the first load only, to see the purge clear it.
    await context.addInitScript(() => {
      if (!new URLSearchParams(location.search).has("v")) sessionStorage.setItem("before-purge", "1");
    });
    const page = await context.newPage();
    const served = [];
    await page.route("**/version.json", (route) => {
      // The server's build is newer until the client has reloaded once.
      const version = served.length === 0 ? "0.0.107" : "0.0.106";
      served.push(version);
      return route.fulfill({ contentType: "application/json", body: JSON.stringify({ version, builtAt: new Date().toISOString() }) });
    });
    const loads = [];
    page.on("request", (request) => {
      if (request.isNavigationRequest() && request.frame() === page.mainFrame()) loads.push(request.url());
    });
    const logged = [];
    page.on("console", (message) => logged.push(message.text()));

    const reload = page.waitForRequest((request) => request.isNavigationRequest() && /[?&]v=\d+/.test(request.url()));
    await page.goto(fx.url + "/");
    await reload;
    await page.getByText("Sign in to your account").waitFor();
    await page.waitForLoadState("networkidle");
    assert.equal(loads.length, 2, `one reload, got ${loads.join(" , ")}`);
    assert.match(loads[1], new RegExp(`^${fx.url}/\\?v=\\d+$`));
    assert.deepEqual(served, ["0.0.107", "0.0.106"]);
    assert.equal(await page.evaluate(() => sessionStorage.getItem("before-purge")), null);
    assert.ok(logged.some((line) => line.startsWith("[versionCheck] mismatch: client=0.0.106 server=0.0.107.")));
    await context.close();
  });

  it("serves the build's version file and web manifest; its service worker precaches the host page and keeps pictures by build", async () => {
    const version = await (await fetch(fx.url + "/version.json")).json();
    assert.equal(version.version, "0.0.106");
    assert.ok(!Number.isNaN(Date.parse(version.builtAt)));
    const manifest = await (await fetch(fx.url + "/manifest.webmanifest")).json();
    assert.equal(manifest.name, "Vornhal");
    assert.deepEqual(manifest.icons.map((icon) => icon.src), ["/logo-192.png", "/logo-512.png"]);
    for (const icon of ["/favicon.ico", "/apple-touch-icon.png", "/logo.png"]) {
      assert.equal((await fetch(fx.url + icon)).status, 200, icon);
    }

    const context = await fx.browser.newContext();
    const page = await context.newPage();
    await page.goto(fx.url + "/");
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const precached = await page.evaluate(async () => {
      const name = (await caches.keys()).find((key) => key.startsWith("workbox-precache"));
      return name ? (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname) : [];
    });
    assert.ok(precached.includes("/index.html"), `precached: ${precached.join(", ")}`);
    // A picture the page shows goes into the picture cache of this build.
    await page.evaluate(() => document.body.append(Object.assign(new Image(), { src: "/logo.png" })));
    await page.waitForFunction((cacheName) => {
      // A cache answers later: each poll starts a look-up and reads what the one before found.
      caches.open(cacheName).then((cache) => cache.match("/logo.png")).then((hit) => (window.__logoCached = Boolean(hit)));
      return window.__logoCached === true;
    }, `images-v${version.version}`);
    await context.close();
  });
});
