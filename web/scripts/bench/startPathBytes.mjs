// What a fresh page loads before the sign-in form is visible: every script, stylesheet
// and font it requested until then, with their sizes raw and Brotli-compressed.
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { brotliCompressSync, constants } from "node:zlib";
import { chromium } from "playwright-core";

const brotliSize = (buffer) => brotliCompressSync(buffer, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;

function kindOf(pathname) {
  if (/\.(js|mjs)$/.test(pathname)) return "js";
  if (pathname.endsWith(".css")) return "css";
  if (/\.(woff2?|ttf|otf)$/.test(pathname)) return "font";
  return "other";
}

/** Opens `url` in headless Chromium and lists what was requested before the form showed. */
export async function startPathBytes({ url, distDir, chromiumPath }) {
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--no-first-run"],
  });
  try {
    const page = await browser.newPage();
    const requested = [];
    let formVisible = false;
    page.on("request", (request) => {
      if (!formVisible) requested.push(new URL(request.url()).pathname);
    });
    await page.goto(url);
    await page.getByRole("button", { name: "Sign In" }).waitFor({ state: "visible", timeout: 60_000 });
    formVisible = true;

    const files = [];
    for (const pathname of new Set(requested)) {
      const file = path.join(distDir, decodeURIComponent(pathname));
      const kind = kindOf(pathname);
      if (kind === "other" || !existsSync(file)) continue;
      const buffer = readFileSync(file);
      files.push({ pathname, kind, raw: buffer.length, brotli: brotliSize(buffer) });
    }
    const spelling = requested.filter((pathname) => /spell|dictionary|\.dic|\.aff/i.test(pathname));
    return { files, spelling };
  } finally {
    await browser.close();
  }
}
