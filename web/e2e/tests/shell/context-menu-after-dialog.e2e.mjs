import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

const rowOf = (page, enquiryNo) => page.locator('[data-table-id="followup-table"] tbody tr').filter({ hasText: enquiryNo });

describe("context menu after a dialog it opened", () => {
  it("opens again on a row once the dialog its item opened is closed", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openSignedInPage(fx, "admin", "/enquiry/follow-up");
    try {
      const row = rowOf(page, "1002");
      await row.click({ button: "right" });
      await page.getByRole("menuitem", { name: /^Follow-up History/ }).click();
      const history = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Follow-up History" }) });
      await history.waitFor();
      await page.keyboard.press("Escape");
      await history.waitFor({ state: "detached" });

      await row.click({ button: "right" });
      await page.getByRole("menuitem", { name: /^Follow-up History/ }).waitFor();
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
