import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

describe("procurement enquiries after a vendor page", () => {
  it("shows the list with all its columns after the vendor page's way back", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openSignedInPage(fx, "admin", "/procurement/enquiries");
    try {
      const rows = page.getByRole("row").filter({ has: page.getByRole("button", { name: "View" }) });
      await rows.first().waitFor();
      const headers = page.getByRole("columnheader");
      const columns = await headers.count();
      assert.ok(columns > 1);

      await rows.filter({ hasText: "Deccan Steel Traders" }).first().getByRole("button", { name: "View" }).click();
      const detail = page.getByRole("dialog").filter({ hasText: "Vendors Invited" });
      await detail.getByRole("row").filter({ hasText: "Deccan Steel Traders" }).getByRole("button", { name: "View" }).click();
      await page.getByRole("heading", { name: /Deccan Steel Traders/ }).waitFor();
      await page.getByRole("button", { name: "Enquiries", exact: true }).click();

      await page.getByRole("dialog").first().waitFor({ state: "detached" });
      await page.waitForURL((url) => url.pathname === "/procurement/enquiries");
      await rows.first().waitFor();
      assert.equal(await headers.count(), columns);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
