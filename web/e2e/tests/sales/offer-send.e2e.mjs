import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openPdf } from "../../support/pdf.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";
import { chooseEnquiryMenuEntry } from "./enquiryMenu.mjs";

const fx = standInAndBrowserPerFile();

// The seed's pending enquiry, without a quotation number yet.
const ENQUIRY_ID = "65a1c0de0000000000000e01";

/** The enquiry's details page, as `username`. */
async function openEnquiryPage(username) {
  const opened = await openSignedInPage(fx, username, `/enquiry/view/${ENQUIRY_ID}`);
  await opened.page.getByRole("heading", { name: "Enquiry Details" }).waitFor();
  return opened;
}

const enquiryInfo = (page) => page.getByRole("region", { name: "Enquiry Info" });
const FIRM_ACCOUNT = "65a1c0de0000000000005e01";

/** Opens the dialog and its PDF preview; gives the preview's text and the dialog. */
async function previewQuotation(context, page) {
  await chooseEnquiryMenuEntry(page, "Actions", "Send Quotation");
  const dialog = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Generate Quotation" }) });
  await dialog.getByRole("textbox").first().waitFor();
  const [viewer] = await Promise.all([context.waitForEvent("page"), dialog.getByRole("button", { name: "View Quotation PDF" }).click()]);
  const bytes = await page.evaluate(async (address) => [...new Uint8Array(await (await fetch(address)).arrayBuffer())], viewer.url());
  await viewer.close();
  const pdf = await openPdf(bytes);
  const content = await (await pdf.getPage(1)).getTextContent();
  const text = content.items.map((item) => item.str).join(" ");
  await page.getByRole("heading", { name: "Send Quotation" }).waitFor();
  return { text, dialog: page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Send Quotation" }) }) };
}

describe("quotation sending", () => {
  it("lets a user with only the create right preview the PDF, offering neither send nor queue; the service refuses a direct send", async () => {
    await fx.control("reset");
    const { context, page, requests } = await openEnquiryPage("sales");
    try {
      const { text, dialog } = await previewQuotation(context, page);
      assert.match(text, /Subject: Proposal for supply of Mild Steel Pipes/);
      // The seed's counter stands at its last numbered quotation, 10234.
      assert.match(text, /Quotation No\.: \d{4}-10235-R01/);
      assert.equal(await dialog.getByPlaceholder("Email subject line…").inputValue(), "Quotation for Mild Steel Pipes");
      assert.equal(await dialog.getByRole("button", { name: "Send Immediately" }).count(), 0);
      assert.equal(await dialog.getByRole("button", { name: "Queue for Approval" }).count(), 0);

      const direct = await requests.post("records/quotation-queue/approve-and-send", { enquiryId: ENQUIRY_ID, emailAccountId: FIRM_ACCOUNT });
      assert.equal(direct.status, 403);
    } finally {
      await context.close();
    }
  });

  it("sends the quotation as administrator", async () => {
    await fx.control("reset");
    const { context, page } = await openEnquiryPage("admin");
    try {
      assert.equal(await enquiryInfo(page).getByText("Quotation No", { exact: true }).count(), 0, "no quotation number before sending");
      const { dialog } = await previewQuotation(context, page);
      await dialog.getByRole("option", { name: "[Firm] quotes@demo-traders.example" }).waitFor({ state: "attached" });
      await dialog.getByRole("button", { name: "Send Immediately" }).click();
      await page.getByText("Quotation queued for delivery.").first().waitFor();
      await dialog.waitFor({ state: "detached" });
      // The page reloads after the dialog: the enquiry now carries its quotation number.
      await enquiryInfo(page).getByText(/^\d{4}-10235-R01$/).waitFor();
    } finally {
      await context.close();
    }
  });
});
