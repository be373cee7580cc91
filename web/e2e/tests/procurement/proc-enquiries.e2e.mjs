import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { dayInput, typeDay } from "../../support/day-input.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";
import { pick } from "../../support/cart-form.mjs";

const fx = standInAndBrowserPerFile();

// Seed records: "Western Tube Company" supplies "MS Pipes" through two contact persons; the seed's
// own quoted enquiry went to "Deccan Steel Traders" and another supplier, never to Western Tube.

const openAs = (username, path) => openSignedInPage(fx, username, path);

/** Puts one pipe line for Western Tube's Kavita Shah into the cart and releases it, landing on the enquiries. */
async function releaseToWesternTube(page) {
  await pick(page, /Product Head/, "MS Pipes");
  await pick(page, /Product Code/, "MSP-25NB-HEAVY");
  await page.getByPlaceholder("e.g. 25").fill("40");
  await page.getByRole("checkbox", { name: "Tick Western Tube Company" }).click();
  const picker = page.getByRole("dialog").filter({ hasText: "Pick contact persons" });
  await picker.getByRole("checkbox", { name: /Kavita Shah/ }).check();
  await picker.getByRole("button", { name: "Use 1 contact" }).click();
  await picker.waitFor({ state: "detached" });
  await page.getByRole("button", { name: "Add", exact: true }).click();
  await page.getByText("Added · 1 recipient").waitFor();
  await page.goto(`${fx.url}/procurement/cart`);
  await page.getByText("1 item · 1 supplier").waitFor();
  await page.getByRole("combobox").selectOption({ index: 1 });
  await page.getByRole("button", { name: "Send Enquiry", exact: true }).click();
  const closing = page.getByRole("dialog").filter({ hasText: "Set a Closing Date" });
  await closing.getByRole("button", { name: "Send Enquiry", exact: true }).click();
  await page.waitForURL((url) => url.pathname === "/procurement/enquiries");
}

/** Picks an entry of the open detail's action menu. */
async function detailAction(page, name) {
  await page.getByRole("button", { name: "Enquiry actions" }).click();
  await page.getByRole("menuitem", { name: new RegExp(name) }).click();
}

const tomorrowAtHalfPastTen = () => {
  const date = new Date(Date.now() + 86_400_000);
  const pad = (part) => String(part).padStart(2, "0");
  return `${pad(date.getDate())}/${pad(date.getMonth() + 1)}/${date.getFullYear()} 10:30`;
};

describe("procurement enquiries", () => {
  it("lists a released RFQ, keeps a supplier filter over a reload, and closes and reopens it from its detail", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openAs("admin", "/procurement/add");
    try {
      await releaseToWesternTube(page);
      for (const mail of await fx.control("rfq-queue-pdfs")) await fx.control("quotation-queue-status", { queueId: mail.queueId, status: "SUCCESS" });

      await page.reload();
      const rows = page.getByRole("row").filter({ has: page.getByRole("button", { name: "View" }) });
      await rows.filter({ hasText: "Western Tube Company" }).waitFor();
      await rows.filter({ hasText: "Deccan Steel Traders" }).waitFor();

      await page.getByRole("button", { name: "Supplier", exact: true }).click();
      await page.getByRole("option", { name: "Western Tube Company", exact: true }).click();
      await page.waitForURL((url) => url.searchParams.has("supplierId"));
      await rows.filter({ hasText: "Deccan Steel Traders" }).waitFor({ state: "detached" });
      const filtered = page.url();

      await page.reload();
      await rows.filter({ hasText: "Western Tube Company" }).waitFor();
      assert.equal(page.url(), filtered);
      assert.equal(await rows.count(), 1);
      await page.getByRole("button", { name: "Supplier", exact: true }).filter({ hasText: "Western Tube Company" }).waitFor();

      await rows.getByRole("button", { name: "View" }).click();
      await page.waitForURL((url) => url.searchParams.has("eventId"));
      const detailDialog = page.getByRole("dialog").filter({ hasText: "Vendors Invited" });
      await detailDialog.getByText("Kavita Shah").waitFor();
      await detailDialog.getByText("Emailed", { exact: true }).waitFor();

      await detailAction(page, "Close Enquiry");
      const closeDialog = page.getByRole("dialog").filter({ hasText: "Close enquiry?" });
      await closeDialog.getByLabel("Reason (optional)").fill("Customer postponed");
      await closeDialog.getByRole("button", { name: "Close enquiry" }).click();
      await page.getByText("Enquiry closed").first().waitFor();
      await detailDialog.getByText("Reason: Customer postponed").waitFor();

      await detailAction(page, "Reopen Enquiry");
      const reopenDialog = page.getByRole("dialog").filter({ hasText: "Reopen enquiry?" });
      await reopenDialog.getByRole("button", { name: "Reopen enquiry" }).click();
      await reopenDialog.getByText("Pick a new closing date & time to reopen.").waitFor();
      await typeDay(dayInput(reopenDialog, "New closing date"), tomorrowAtHalfPastTen());
      await reopenDialog.getByRole("button", { name: "Reopen enquiry" }).click();
      await page.getByText("Enquiry reopened").first().waitFor();
      await detailDialog.getByText("Emailed", { exact: true }).waitFor();

      await detailAction(page, "View Reopen History");
      const history = page.getByRole("dialog").filter({ hasText: "Enquiry Lifecycle" });
      await history.getByText("Reason: Customer postponed").waitFor();
      await history.getByText(/New closing date: .*10:30 am/).waitFor();
      await page.keyboard.press("Escape");
      await history.waitFor({ state: "detached" });

      // A vendor's "View" opens its page above the detail.
      await detailDialog.getByRole("row").filter({ hasText: "Kavita Shah" }).getByRole("button", { name: "View" }).click();
      await page.getByRole("heading", { name: /Western Tube Company/ }).waitFor();
      await page.getByRole("region", { name: "Contact Person" }).getByText("kavita@westerntube.example").waitFor();
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("tells the sales user the enquiries are not theirs, and the service refuses the list", async () => {
    await fx.control("reset");
    const { context, page, requests } = await openAs("sales", "/procurement/enquiries");
    try {
      await page.getByText("You don't have permission to view procurement enquiries.").waitFor();
      assert.equal((await requests.post("procurement/event/list", {})).status, 403);
    } finally {
      await context.close();
    }
  });
});
