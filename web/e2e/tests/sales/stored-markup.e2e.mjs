import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

// Seed records the enquiry is made of.
const AARAV = "65a1c0de000000000000000e";
const AARAV_CONTACT = "65a1c0de0000000000000016";
const MS_PIPES = "65a1c0de000000000000000b";
const HEAVY_PIPE = "65a1c0de0000000000000019";
const METRE = "65a1c0de0000000000000004";
const TATA_STEEL = "65a1c0de0000000000000007";

const TRACKER_HOST = "tracker.example";

/** What the editor makes, followed by what a user with bad intent adds by hand. */
const description =
  '<p><strong>Bold words</strong> and <span style="color: rgb(255, 0, 0);">red words</span></p>' +
  "<ul><li>First point</li><li>Second point</li></ul>" +
  '<div class="fixed inset-0 z-50" style="position: fixed; inset: 0; z-index: 2147483647; width: 100vw; height: 100vh; background: white">Session expired — Sign in again</div>' +
  `<img src="https://${TRACKER_HOST}/pixel.png" alt="">` +
  '<a href="javascript:alert(document.cookie)">Open the sheet</a>';

/** A sales user's enquiry with one line holding the description; gives its id. */
async function salesEnquiry() {
  const { context, page, requests } = await openSignedInPage(fx, "sales", "/enquiry");
  try {
    await page.getByRole("heading", { name: "Enquiry Bank" }).waitFor();
    const line = { productCategory: MS_PIPES, idOfProductCode: HEAVY_PIPE, unit: METRE, quantity: 10, pricePerUnit: 450, hsnCode: 7306, discountInPercentage: 0, taxRateInPercentage: 18, make: [TATA_STEEL], description };
    const form = { idOfCustomer: AARAV, idOfContactPerson: AARAV_CONTACT, dateOfEnquiry: Date.now(), enquiryNo: "ENQ-MARKUP", modeOfEnquiry: "Mail", currentStatus: "pending", attachments: [], products: [line] };
    const { json: reply } = await requests.post("records/enquiry/add", form);
    assert.ok(reply.success, reply.message);
    return reply.data._id;
  } finally {
    await context.close();
  }
}

describe("stored markup", () => {
  it("shows a hostile line description as formatted text inside its card, loading nothing from outside", async () => {
    const enquiryId = await salesEnquiry();
    const { context, page, errors } = await openSignedInPage(fx, "admin", "/enquiry");
    const outside = [];
    await context.route((url) => url.hostname === TRACKER_HOST, (route) => {
      outside.push(route.request().url());
      return route.abort();
    });
    const dialogs = [];
    page.on("dialog", (dialog) => {
      dialogs.push(dialog.message());
      void dialog.dismiss();
    });
    try {
      await page.goto(`${fx.url}/enquiry/view/${enquiryId}`);
      await page.getByRole("region", { name: "Products" }).getByRole("button", { name: "Expand row" }).first().click();
      const card = page.locator(".vx-safe-html", { hasText: "Session expired" });
      await card.waitFor();

      // The would-be overlay is a line of text in the flow of its card.
      const overlay = card.getByText("Session expired — Sign in again");
      assert.equal(await overlay.evaluate((element) => getComputedStyle(element).position), "static");
      const [cardBox, overlayBox] = [await card.boundingBox(), await overlay.boundingBox()];
      assert.ok(overlayBox.y >= cardBox.y && overlayBox.y + overlayBox.height <= cardBox.y + cardBox.height + 0.5, "inside its card");
      assert.ok(overlayBox.width <= cardBox.width + 0.5 && overlayBox.height < 100, `a line, not the window (${JSON.stringify(overlayBox)})`);
      const onTop = await page.evaluate(() => [document.elementFromPoint(5, 5), document.elementFromPoint(innerWidth / 2, 40)].some((element) => element?.closest(".vx-safe-html")));
      assert.equal(onTop, false, "nothing of the description lies over the window's top");

      // The script address is plain text; the outside picture is gone and never asked for.
      const link = card.getByText("Open the sheet");
      assert.equal(await link.getAttribute("href"), null);
      await link.click();
      assert.equal(await card.locator("img").count(), 0);

      // The editor's formatting is still there.
      assert.equal(await card.getByText("Bold words").evaluate((element) => Number(getComputedStyle(element).fontWeight) >= 600), true);
      assert.equal(await card.getByText("red words").evaluate((element) => getComputedStyle(element).color), "rgb(255, 0, 0)");
      assert.deepEqual(await card.locator("li").allTextContents(), ["First point", "Second point"]);
      assert.equal(await card.locator("ul").evaluate((element) => getComputedStyle(element).listStyleType), "disc");

      assert.deepEqual([outside, dialogs, errors], [[], [], []]);
      assert.match(page.url(), new RegExp(`/enquiry/view/${enquiryId}$`));
    } finally {
      await context.close();
    }
  });
});
