import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { actAsDesktopHost, seePdfAndClose } from "../../support/in-app-viewer.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

// Seed records: "Deccan Steel Traders" has one contact person and supplies "MS Pipes"; the
// firm's mail account may send supplier follow-ups.
const MSP_25 = "65a1c0de0000000000000019";
const MS_PIPES = "65a1c0de000000000000000b";
const TATA_STEEL = "65a1c0de0000000000000007";
const DECCAN = "65a1c0de0000000000000011";
const DECCAN_CONTACT = "65a1c0de0000000000000018";
const FIRM_MAIL_ACCOUNT = "65a1c0de0000000000005e01";

const openAs = (username, path) => openSignedInPage(fx, username, path);

/** Posts to the procurement requests in the page's own session (`requests` of openSignedInPage). */
const poster = (requests) => (path, data) => requests.post(`procurement/${path}`, data);

/** Releases an RFQ of one line to Deccan and marks its mail sent; answers the event and the invitation. */
async function releasedRfqWithMailSent(post) {
  const added = await post("cart/add-line", {
    idOfProductCode: MSP_25,
    productHeadId: MS_PIPES,
    makes: [TATA_STEEL],
    quantity: 40,
    description: "<p>Heavy class</p>",
    suppliers: [{ supplierId: DECCAN, supplierContactPersonId: DECCAN_CONTACT }],
  });
  assert.equal(added.status, 200);
  const eventId = (await post("cart/view", {})).json.data.eventId;
  const { json: released } = await post("event/release", { eventId, emailAccountId: FIRM_MAIL_ACCOUNT });
  assert.equal(released.success, true, released.message);
  const invitationId = released.data.queued[0].invitationId;
  for (const mail of await fx.control("rfq-queue-pdfs")) await fx.control("quotation-queue-status", { queueId: mail.queueId, status: "SUCCESS" });
  return { eventId, invitationId };
}

/** Opens an item of the vendor page's action menu. */
async function menu(page, item) {
  await page.getByRole("button", { name: "Vendor actions" }).click();
  await page.getByRole("menuitem", { name: new RegExp(`^${item}`) }).click();
}

describe("vendor page", () => {
  it("shows the mail history's RFQ PDF, queues a follow-up, and closes and reopens the vendor", async () => {
    await fx.control("reset");
    const { context, page, errors, requests } = await openAs("admin", "/");
    try {
      await page.getByTestId("sidebar").waitFor();
      const post = poster(requests);
      const { eventId, invitationId } = await releasedRfqWithMailSent(post);
      await page.goto(`${fx.url}/procurement/event/${eventId}/vendor/${invitationId}`);
      await page.getByRole("heading", { name: /Deccan Steel Traders/ }).waitFor();
      await page.getByRole("region", { name: "Contact Person" }).getByText("ravi@deccansteel.example").waitFor();

      await menu(page, "Mail History");
      const history = page.getByRole("dialog").filter({ hasText: "RFQ Mail History" });
      await history.getByText("Invitation", { exact: true }).last().waitFor();
      await history.getByText(/^RFQ PDF · /).waitFor();
      await actAsDesktopHost(page);
      await history.getByRole("button", { name: /^View RFQ .*\.pdf$/ }).click();
      await seePdfAndClose(page);
      await history.getByRole("button", { name: "Close" }).click();
      await history.waitFor({ state: "detached" });

      await menu(page, "Send Follow Up");
      const followUp = page.getByRole("dialog").filter({ hasText: "Send Follow Up?" });
      await followUp.getByText("Do you want to send a follow up to Mr. Ravi Reddy of Deccan Steel Traders?").waitFor();
      const from = followUp.getByRole("combobox");
      await page.waitForFunction(() => !document.querySelector('[role="dialog"] select')?.disabled);
      if (!(await from.inputValue())) await from.selectOption({ index: 1 });
      await followUp.getByRole("button", { name: "Send", exact: true }).click();
      await page.getByText("Follow-up queued successfully").waitFor();
      const { json: followUps } = await post("vendor-dispatch-queue/list", { eventId, vendorInvitationId: invitationId, sendType: "followup", limit: 100 });
      assert.equal(followUps.data.items.length, 1);

      await menu(page, "Close Enquiry");
      await page.getByRole("dialog").filter({ hasText: "Close Enquiry?" }).getByRole("button", { name: "Close enquiry" }).click();
      await page.getByText("Vendor closed").waitFor();
      await menu(page, "Reopen Vendor");
      await page.getByRole("dialog").filter({ hasText: "Reopen Vendor?" }).getByRole("button", { name: "Reopen vendor" }).click();
      await page.getByText("Vendor reopened").waitFor();
      await menu(page, "View Reopen History");
      const lifecycle = page.getByRole("dialog").filter({ hasText: "Vendor Lifecycle" });
      await lifecycle.getByText("Reopened", { exact: true }).waitFor();
      await lifecycle.getByText("Closed", { exact: true }).first().waitFor();
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("refuses the sales user a vendor address and its detail request", async () => {
    await fx.control("reset");
    const { context, page, requests } = await openAs("sales", "/procurement/event/65a1c0de0000000000006c01/vendor/65a1c0de0000000000006c21");
    try {
      await page.getByText("You don't have permission to view procurement enquiries.").waitFor();
      const post = poster(requests);
      assert.equal((await post("event/vendor-detail", { eventId: "65a1c0de0000000000006c01", vendorInvitationId: "65a1c0de0000000000006c21" })).status, 403);
    } finally {
      await context.close();
    }
  });
});
