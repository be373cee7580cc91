import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, describe, it } from "node:test";
import { brotliCompressSync, constants } from "node:zlib";
import { START_PATH_BUDGET_BYTES, startPathBudget, startPathBytes } from "../../../scripts/bench/startPathBytes.mjs";
import { chromiumPath, distDir } from "../../support/paths.mjs";
import { startStandIn } from "../../support/stand-in.mjs";

const ADDED_BYTES = 60 * 1024;

/** `count` pseudo-random bytes from a fixed seed, the same on every run. */
function seededBytes(count, seed = "start-path-budget") {
  const blocks = [];
  for (let index = 0; blocks.length * 32 < count; index++) blocks.push(createHash("sha256").update(`${seed}:${index}`).digest());
  return Buffer.concat(blocks).subarray(0, count);
}

/**
 * A copy of the web build whose entry module also imports a module of 60 KiB that Brotli
 * cannot shrink (random bytes written out in base64), as a sign-in screen that took on a
 * heavy import would.
 */
function buildWithHeavierSignIn() {
  const dir = mkdtempSync(path.join(tmpdir(), "vornhal-start-path-"));
  cpSync(distDir, dir, { recursive: true });
  const padding = `export const padding = "${seededBytes(ADDED_BYTES).toString("base64")}";\n`;
  const paddingSize = brotliCompressSync(Buffer.from(padding), { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  assert.ok(paddingSize >= ADDED_BYTES, `the added module weighs ${paddingSize} bytes Brotli-compressed, less than ${ADDED_BYTES}`);
  writeFileSync(path.join(dir, "assets", "start-path-padding.js"), padding);

  const entry = /<script[^>]*type="module"[^>]*src="\/(assets\/[^"]+\.js)"/.exec(readFileSync(path.join(dir, "index.html"), "utf8"))?.[1];
  assert.ok(entry, "the host page names its entry module");
  const entryFile = path.join(dir, entry);
  writeFileSync(entryFile, `import "./start-path-padding.js";\n${readFileSync(entryFile, "utf8")}`);
  return dir;
}

/** Serves `dist` from a stand-in of its own and measures what a fresh page loads before the form. */
async function measureStartPath(dist) {
  const standIn = await startStandIn({ distDir: dist });
  try {
    return await startPathBytes({ url: `${standIn.url}/`, distDir: dist, chromiumPath });
  } finally {
    await standIn.stop();
  }
}

const fixtures = [];
after(() => fixtures.forEach((dir) => rmSync(dir, { recursive: true, force: true })));

describe("the start path", () => {
  it("loads at most 200 KiB of JavaScript and CSS, Brotli-compressed, before the sign-in form shows, and no spell-check", async () => {
    const measured = await measureStartPath(distDir);
    const budget = startPathBudget(measured.files);
    assert.ok(budget.withinBudget, budget.message);
    assert.deepEqual(measured.spelling, [], "the spell-check worker or its dictionary was requested before the form showed");
  });

  it("is over the budget once the sign-in screen imports 60 KiB more", async () => {
    const dist = buildWithHeavierSignIn();
    fixtures.push(dist);
    const measured = await measureStartPath(dist);
    assert.ok(
      measured.files.some((file) => file.pathname === "/assets/start-path-padding.js"),
      "the added module was requested before the form showed",
    );
    const budget = startPathBudget(measured.files);
    assert.equal(budget.withinBudget, false, budget.message);
    assert.ok(budget.total > START_PATH_BUDGET_BYTES);
    assert.match(budget.message, /over the budget of 204800 bytes/);
  });
});
