import { chromium } from "playwright-core";
import { chromiumPath } from "./paths.mjs";

/** The firms' time zone, east of UTC: a page that took the UTC day for the local day shows it here. */
export const E2E_TIME_ZONE = "Asia/Kolkata";

/**
 * Debian's Chromium, headless, with everything that would reach the network switched off,
 * running in the firms' time zone (the process's TZ, and every context emulates it too).
 * Playwright gives every launch a fresh temporary profile and removes it on close.
 */
export async function launchChromium() {
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    env: { ...process.env, TZ: E2E_TIME_ZONE },
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
      "--disable-dev-shm-usage",
    ],
  });
  const newContext = browser.newContext.bind(browser);
  browser.newContext = (options = {}) => newContext({ timezoneId: E2E_TIME_ZONE, ...options });
  return browser;
}
