import { after, before } from "node:test";
import { launchChromium } from "./browser.mjs";
import { startStandIn } from "./stand-in.mjs";

/**
 * One stand-in service and one Chromium for the test file that calls this. The returned
 * object is filled before the first test runs.
 */
export function standInAndBrowserPerFile() {
  const fx = { url: "", browser: undefined, control: undefined };
  let standIn;
  before(async () => {
    standIn = await startStandIn();
    fx.url = standIn.url;
    fx.control = standIn.control;
    fx.browser = await launchChromium();
  });
  after(async () => {
    await fx.browser?.close();
    await standIn?.stop();
  });
  return fx;
}
