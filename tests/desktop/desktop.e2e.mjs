// The desktop end-to-end test: the test build of the host under Xvfb against the
// local stand-in service on loopback. Started by ctest (tests/desktop/CMakeLists.txt),
// which passes the paths below in the environment.
import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import { chmodSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { createServer as createHttpServer } from "node:http";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";

const env = (name) => {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set (run this test through ctest)`);
  return value;
};
const hostExecutable = env("VORNHAL_E2E_HOST");
const xvfb = env("VORNHAL_E2E_XVFB");
const serviceDir = env("VORNHAL_E2E_SERVICE_DIR");
const distDir = env("VORNHAL_E2E_DIST");
const secretKey = env("VORNHAL_E2E_SECKEY");
const minisign = env("VORNHAL_E2E_MINISIGN");

// The embedded web client talks to the service address of its build setting.
const SERVICE_PORT = 8787;
const SERVICE = `http://127.0.0.1:${SERVICE_PORT}`;
const CLIENT_VERSION = "1.1.77";
// The test's other loopback servers: an update mirror (the test build's updater endpoint,
// so an update host), a host that no update fetch may reach, and an outside web site.
const MIRROR = "http://127.0.0.1:8790";
const OTHER_HOST = "http://127.0.0.1:8791";
const OUTSIDE = "http://127.0.0.1:8792";

const work = mkdtempSync(path.join(tmpdir(), "vornhal-desktop-e2e-"));
const updatesDir = path.join(work, "updates");
mkdirSync(updatesDir);
const seed = JSON.parse(readFileSync(path.join(serviceDir, "seed/demo-firm.json"), "utf8"));
const admin = seed.users.find((user) => user.username === "admin");
const productHead = seed.records.ProductHead[0];
// A stored description holding a plain link (no target) to the outside site.
const enquiry = seed.records.Enquiry[0];
enquiry.products[0].description = `<p>Maker's catalogue: <a href="${OUTSIDE}/page?from=description">see the maker's page</a></p>`;
const seedFile = path.join(work, "seed.json");
writeFileSync(seedFile, JSON.stringify(seed));

/**
 * A one-page PDF: `text` (Helvetica, so no font is embedded) over a black block that
 * fills most of the page, and a script to run on opening that raises an alert.
 */
function samplePdf(text) {
  const content = `BT /F1 36 Tf 72 730 Td (${text}) Tj ET 0 0 0 rg 36 36 540 660 re f`;
  const objects = [
    '<< /Type /Catalog /Pages 2 0 R /OpenAction << /S /JavaScript /JS (app.alert("document script ran");) >> >>',
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
    `<< /Length ${content.length} >>\nstream\n${content}\nendstream`,
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
  ];
  let pdf = "%PDF-1.4\n";
  const offsets = objects.map((body, index) => {
    const offset = pdf.length;
    pdf += `${index + 1} 0 obj\n${body}\nendobj\n`;
    return offset;
  });
  const xref = pdf.length;
  pdf += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  pdf += offsets.map((offset) => `${String(offset).padStart(10, "0")} 00000 n \n`).join("");
  pdf += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(pdf, "latin1");
}

let service;

function portIsFree(port) {
  return new Promise((resolve) => {
    const probe = createServer();
    probe.once("error", () => resolve(false));
    probe.listen(port, "127.0.0.1", () => probe.close(() => resolve(true)));
  });
}

async function startStandIn() {
  if (!(await portIsFree(SERVICE_PORT))) {
    throw new Error(`port ${SERVICE_PORT} is taken and no private network namespace could be made for the test`);
  }
  const child = spawn(process.execPath, ["--import", "tsx", "src/main.ts", "--test-controls"], {
    cwd: serviceDir,
    env: {
      ...process.env,
      VORNHAL_SERVICE_PORT: String(SERVICE_PORT),
      VORNHAL_DIST_DIR: distDir,
      VORNHAL_UPDATES_DIR: updatesDir,
      VORNHAL_SEED_FILE: seedFile,
    },
    stdio: ["ignore", "pipe", "pipe"],
  });
  let output = "";
  await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`the stand-in did not start:\n${output}`)), 30_000);
    child.stdout.setEncoding("utf8").on("data", (chunk) => {
      output += chunk;
      if (output.includes("listening on")) {
        clearTimeout(timer);
        resolve();
      }
    });
    child.stderr.setEncoding("utf8").on("data", (chunk) => (output += chunk));
    child.once("exit", (code) => reject(new Error(`the stand-in exited with ${code}:\n${output}`)));
  });
  return child;
}

const portOf = (origin) => Number(new URL(origin).port);

async function listen(server, origin) {
  if (!(await portIsFree(portOf(origin)))) throw new Error(`port ${portOf(origin)} is taken`);
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(portOf(origin), "127.0.0.1", resolve);
  });
  return server;
}

// The update mirror: no release for the built-in updater, a small manifest, and
// redirects to any address ("/redirect?to=<address>").
function startMirror() {
  return listen(
    createHttpServer((request, response) => {
      const url = new URL(request.url, MIRROR);
      if (url.pathname === "/redirect") {
        response.writeHead(302, { Location: url.searchParams.get("to") }).end();
      } else if (url.pathname === "/update-manifest.json") {
        response.writeHead(200, { "Content-Type": "application/json" }).end('{"version":"0.0.1"}');
      } else {
        response.writeHead(404).end();
      }
    }),
    MIRROR,
  );
}

// A host no update fetch may reach: it counts every connection and answers none.
const otherHost = { connections: 0 };
function startOtherHost() {
  return listen(
    createServer((socket) => {
      otherHost.connections += 1;
      socket.destroy();
    }),
    OTHER_HOST,
  );
}

// The outside site. Its page tells the site what it found in the web view (any
// bridge, any key) and tries to call the host: bare, and with a key given in its
// address; "/moved" redirects to the page.
const outsideReports = [];
const OUTSIDE_PAGE = `<!doctype html><html><body><script>
const key = decodeURIComponent((location.hash.match(/key=([^&]*)/) || [])[1] || "");
const handlers = window.webkit && window.webkit.messageHandlers;
const channel = handlers && handlers.vornhal_ipc;
const found = {
  href: location.href,
  top: window.top === window,
  internals: typeof window.__VORNHAL_INTERNALS__,
  api: typeof window.__VORNHAL__,
  keyedChannel: typeof window.__VORNHAL_IPC_CHANNEL__,
};
if (channel) {
  channel.postMessage(JSON.stringify({ id: 1, cmd: "e2e_report", args: { stage: "outside-call-heard" } }));
  if (key) channel.postMessage(key + JSON.stringify({ id: 2, cmd: "e2e_report", args: { stage: "old-key-heard" } }));
}
fetch("/report", { method: "POST", body: JSON.stringify(found) }).finally(() => parent.postMessage("outside-page-ran", "*"));
</script></body></html>`;
function startOutsideSite() {
  return listen(
    createHttpServer((request, response) => {
      const url = new URL(request.url, OUTSIDE);
      if (url.pathname === "/page") {
        response.writeHead(200, { "Content-Type": "text/html" }).end(OUTSIDE_PAGE);
      } else if (url.pathname === "/moved") {
        response.writeHead(302, { Location: "/page?moved" }).end();
      } else if (url.pathname === "/report" && request.method === "POST") {
        let body = "";
        request.setEncoding("utf8").on("data", (chunk) => (body += chunk));
        request.on("end", () => {
          outsideReports.push(JSON.parse(body));
          response.writeHead(204).end();
        });
      } else {
        response.writeHead(404).end();
      }
    }),
    OUTSIDE,
  );
}

const servers = [];

/** Publishes an installer (a script that records its arguments) and its minisign signature. */
function publishInstaller(name, tamper) {
  const file = path.join(updatesDir, name);
  writeFileSync(file, '#!/bin/sh\nprintf "%s\\n" "$@" > "$VORNHAL_E2E_RECORD"\n');
  chmodSync(file, 0o755);
  const signed = spawnSync(minisign, ["-S", "-s", secretKey, "-m", file, "-x", `${file}.minisig`], { encoding: "utf8" });
  assert.equal(signed.status, 0, signed.stderr);
  if (tamper) writeFileSync(file, readFileSync(file, "utf8") + "# changed after signing\n");
  return readFileSync(`${file}.minisig`).toString("base64");
}

function publishManifest(version, installer, signature) {
  const manifest = {
    version,
    notes: "Test release",
    platforms: { "windows-x86_64": { url: `${SERVICE}/downloads/${installer}`, signature } },
  };
  writeFileSync(path.join(updatesDir, "update.json"), JSON.stringify(manifest));
}

/** Runs the host once under its own Xvfb with a scenario; collects its reports. */
function runHost(scenario, extra = {}) {
  const dir = path.join(work, scenario);
  const home = path.join(dir, "home");
  const temp = path.join(dir, "tmp");
  mkdirSync(home, { recursive: true });
  mkdirSync(temp, { recursive: true });
  const record = path.join(dir, "installer-arguments.txt");
  const snapshots = path.join(dir, "snapshots");
  mkdirSync(snapshots, { recursive: true });
  // The system's browser of the run: the desktop's handler of web addresses, which
  // writes down each address it is asked to open.
  const opened = path.join(dir, "opened-in-browser.txt");
  const browser = path.join(dir, "browser.sh");
  writeFileSync(browser, '#!/bin/sh\nprintf "%s\\n" "$1" >> "$VORNHAL_E2E_OPENED"\n');
  chmodSync(browser, 0o755);
  mkdirSync(path.join(home, "data", "applications"), { recursive: true });
  mkdirSync(path.join(home, "config"), { recursive: true });
  writeFileSync(
    path.join(home, "data", "applications", "e2e-browser.desktop"),
    `[Desktop Entry]\nType=Application\nName=E2E browser\nExec=${browser} %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n`,
  );
  writeFileSync(
    path.join(home, "config", "mimeapps.list"),
    "[Default Applications]\nx-scheme-handler/http=e2e-browser.desktop\nx-scheme-handler/https=e2e-browser.desktop\n",
  );
  const config = { scenario, firmUsername: admin.firm, username: admin.username, password: admin.password, ...extra };
  return new Promise((resolve) => {
    const child = spawn(xvfb, [hostExecutable], {
      env: {
        ...process.env,
        HOME: home,
        XDG_DATA_HOME: path.join(home, "data"),
        XDG_CACHE_HOME: path.join(home, "cache"),
        XDG_CONFIG_HOME: path.join(home, "config"),
        TMPDIR: temp,
        VORNHAL_E2E_CONFIG: JSON.stringify(config),
        VORNHAL_E2E_RECORD: record,
        VORNHAL_E2E_SNAPSHOTS: snapshots,
        VORNHAL_E2E_OPENED: opened,
      },
      stdio: ["ignore", "pipe", "pipe"],
      detached: true,
    });
    let stdout = "";
    let stderr = "";
    child.stdout.setEncoding("utf8").on("data", (chunk) => (stdout += chunk));
    child.stderr.setEncoding("utf8").on("data", (chunk) => (stderr += chunk));
    const timer = setTimeout(() => {
      try {
        process.kill(-child.pid, "SIGKILL");
      } catch {
        // already gone
      }
    }, 150_000);
    child.once("exit", (code, signal) => {
      clearTimeout(timer);
      const reports = stdout
        .split("\n")
        .filter((line) => line.startsWith("VORNHAL-E2E "))
        .map((line) => JSON.parse(line.slice("VORNHAL-E2E ".length)));
      const stage = (name) => reports.find((r) => r.stage === name);
      const installed = existsSync(record) ? readFileSync(record, "utf8") : null;
      const tempFiles = readdirSync(temp);
      const openedInBrowser = existsSync(opened) ? readFileSync(opened, "utf8").split("\n").filter(Boolean) : [];
      const log = `${stdout}\n${stderr}`;
      writeFileSync(path.join(dir, "host.log"), log);
      resolve({ code, signal, reports, stage, installed, tempFiles, openedInBrowser, log });
    });
  });
}

const failureOf = (run) => JSON.stringify(run.stage("failed") ?? run.reports.at(-1) ?? run.log.slice(-3000));

before(async () => {
  service = await startStandIn();
  servers.push(await startMirror(), await startOtherHost(), await startOutsideSite());
});

after(() => {
  service?.kill("SIGTERM");
  for (const server of servers) server.close();
  // VORNHAL_E2E_KEEP_WORK=1 keeps the runs' folders (logs, snapshots) for a look after a failure.
  if (process.env.VORNHAL_E2E_KEEP_WORK) {
    console.log(`runs kept in ${work}`);
    return;
  }
  // WebKit's helper processes may still be writing their caches for a moment after the host exits.
  rmSync(work, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
});

describe("desktop host against the stand-in", () => {
  it("opens on the sign-in screen, signs in, drags, applies the zoom and asks before quitting", async () => {
    publishManifest(CLIENT_VERSION, "none", "");
    const run = await runHost("session", { zoomLevel: 1.2 });
    assert.equal(run.stage("failed"), undefined, failureOf(run));

    const screen = run.stage("sign-in-screen");
    assert.ok(screen, failureOf(run));
    assert.equal(screen.href, "vornhal://localhost/");
    assert.deepEqual(screen.titleBarButtons, ["Minimize", "Maximize", "Close"]);
    assert.ok(run.stage("signed-in"), failureOf(run));

    // The stored zoom preference reached the host, which zoomed the view: 800 px / (1.2 × 0.9).
    const closing = run.stage("closing");
    assert.ok(closing, failureOf(run));
    const zooms = closing.commands.filter((c) => c.command === "set_user_zoom").map((c) => c.args);
    assert.ok(zooms.length >= 1, JSON.stringify(closing.commands));
    assert.deepEqual(new Set(zooms.map((args) => args.factor)), new Set([1.2]));
    assert.ok(Math.abs(run.stage("signed-in").innerWidth - 800 / 1.08) <= 1, JSON.stringify(run.stage("signed-in")));

    // A press on the title bar's drag region and a pointer move moved the window.
    const { before: start, after: end } = run.stage("dragged").moved;
    assert.deepEqual([end.x - start.x, end.y - start.y], [120, 80]);

    assert.match(run.stage("kept-open").dialogText, /You're about to close Vornhal\./);
    // "Close app" closed the window through the page, and the program ended.
    assert.equal(run.code, 0, run.log.slice(-3000));
  });

  it("shows a product code's PDF document inside the window, without a download", async () => {
    publishManifest(CLIENT_VERSION, "none", "");
    const pdfText = "Vornhal sample document";
    const run = await runHost("documents", {
      productHeadId: productHead._id,
      pdfName: "sample.pdf",
      pdfText,
      pdfBase64: samplePdf(pdfText).toString("base64"),
    });
    const view = run.stage("pdf-view");
    assert.ok(view, failureOf(run));
    // Our own viewer drew the page in the window: no frame (WebKit's built-in viewer, which would
    // run the document's script, never sees it), and the fixture's black block covers the viewer's middle.
    assert.equal(view.status, "ready", JSON.stringify(view));
    assert.deepEqual(view.pages, ["Page 1 of 1"]);
    assert.deepEqual(view.frames, []);
    assert.equal(view.embeds, 0);
    assert.ok(view.drawn.darkShare > 0.3, `the page was not drawn (see ${view.drawn.path}): ${JSON.stringify(view)}`);
    assert.deepEqual(view.downloads, [], "the PDF went to the save dialog instead of the viewer");
    // The page's own alert was recorded; the document's script never ran.
    assert.deepEqual(view.dialogs.map((dialog) => dialog.message), ["page dialog"]);
  });

  it("downloads a newer release's signed installer, verifies it and starts it with /S", async () => {
    const signature = publishInstaller("vornhal-setup.sh", false);
    publishManifest("1.1.78", "vornhal-setup.sh", signature);
    const run = await runHost("update-installs");
    assert.equal(run.stage("failed"), undefined, failureOf(run));
    assert.equal(run.stage("update-error"), undefined, failureOf(run));
    assert.equal(run.installed, "/S\n", failureOf(run));
    assert.ok(run.tempFiles.includes("vornhal-setup.sh"));
    assert.equal(run.code, 0, run.log.slice(-3000));
  });

  it("refuses a changed installer and offers Retry", async () => {
    const signature = publishInstaller("vornhal-setup-changed.sh", true);
    publishManifest("1.1.78", "vornhal-setup-changed.sh", signature);
    const run = await runHost("update-tampered");
    const error = run.stage("update-error");
    assert.ok(error, failureOf(run));
    assert.equal(error.phase, "error");
    assert.equal(error.button, "Retry");
    assert.match(error.text, /Update Available/);
    assert.equal(run.installed, null);
    assert.ok(!run.tempFiles.includes("vornhal-setup-changed.sh"), "nothing may be written before verification");
  });

  it("keeps outside pages out of the window and away from the bridge", async () => {
    publishManifest(CLIENT_VERSION, "none", "");
    outsideReports.length = 0;
    const run = await runHost("outside-pages", { outsideOrigin: OUTSIDE, enquiryId: enquiry._id });
    const done = run.stage("outside-pages");
    assert.ok(done, failureOf(run));

    // The page handed its key of the page before to a frame: the host did not hear it.
    assert.equal(run.stage("old-key-handed")?.fresh, true, failureOf(run));
    assert.equal(run.stage("old-key-heard"), undefined);

    // The description's plain link and every other way out asked the system's browser,
    // and the window stayed on the application.
    assert.deepEqual(done.opened, {
      description: `${OUTSIDE}/page?from=description`,
      script: `${OUTSIDE}/page?way=script`,
      form: `${OUTSIDE}/page?way=form`,
      redirect: `${OUTSIDE}/page?moved`,
    });
    // Each once, in the order asked.
    const { description, script, form, redirect } = done.opened;
    assert.deepEqual(run.openedInBrowser, [description, script, form, redirect]);
    assert.match(done.href, /^vornhal:\/\/localhost\/enquiry\/view\//);
    assert.equal(done.application, true);

    // The outside page ran only as a frame, never as the window's page, and found no
    // bridge and no key there; its calls were not heard.
    assert.deepEqual(
      outsideReports.map((found) => new URL(found.href).search),
      ["?frame=old-key", "?frame=plain"],
    );
    for (const found of outsideReports) {
      assert.deepEqual(
        { top: found.top, internals: found.internals, api: found.api, keyedChannel: found.keyedChannel },
        { top: false, internals: "undefined", api: "undefined", keyedChannel: "undefined" },
      );
    }
    assert.equal(run.stage("outside-call-heard"), undefined);
  });

  it("keeps update fetches on the update hosts through redirects", async () => {
    publishManifest(CLIENT_VERSION, "none", "");
    const signature = publishInstaller("redirected-setup.sh", false);
    otherHost.connections = 0;
    const run = await runHost("update-redirects", { mirrorOrigin: MIRROR, otherOrigin: OTHER_HOST, signature });
    const result = run.stage("update-redirects");
    assert.ok(result, failureOf(run));
    const refused = (address) => `refused: ${address} is not an address of this application's update hosts`;
    assert.equal(result.followed, '{"version":"0.0.1"}');
    assert.equal(result.manifest, refused(`${OTHER_HOST}/update.json`));
    assert.equal(result.installer, refused(`${OTHER_HOST}/redirected-setup.sh`));
    assert.equal(otherHost.connections, 0, "the other host was reached");
    assert.equal(run.installed, null);
    assert.ok(!run.tempFiles.includes("redirected-setup.sh"), "nothing may be written");
  });
});
