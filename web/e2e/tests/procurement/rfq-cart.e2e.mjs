import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";
import { tick } from "../../support/cart-form.mjs";
import { actAsDesktopHost, seeOnePagePdfAndClose, TINY_PDF } from "../../support/in-app-viewer.mjs";
import { openPdf } from "../../support/pdf.mjs";
import { chooseEnquiryMenuEntry } from "../sales/enquiryMenu.mjs";

const fx = standInAndBrowserPerFile();

// Seed records: "Deccan Steel Traders" has one contact person and "Western Tube Company" two,
// both supplying "MS Pipes". The admin's own default closing date is 7 days. The pending enquiry
// below asks for two MS Pipes codes.
const TWO_LINE_ENQUIRY = "65a1c0de0000000000000e08";

const openAs = (username, path) => openSignedInPage(fx, username, path);

describe("RFQ cart", () => {
  it("walks an enquiry's two lines into the cart for three contacts, adds a CC and a file, releases it and leaves the cart empty", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openAs("admin", `/enquiry/view/${TWO_LINE_ENQUIRY}`);
    try {
      await page.getByRole("button", { name: "Enquiry actions" }).waitFor();
      await chooseEnquiryMenuEntry(page, "Procurement", "RFQ Cart");
      await page.getByText(/· product 1 of 2$/).waitFor();
      await tick(page, "Deccan Steel Traders");
      await page.getByRole("checkbox", { name: "Tick Western Tube Company" }).click();
      const picker = page.getByRole("dialog").filter({ hasText: "Pick contact persons" });
      await picker.getByRole("checkbox", { name: /Kavita Shah/ }).check();
      await picker.getByRole("checkbox", { name: /Nilesh Patel/ }).check();
      await picker.getByRole("button", { name: "Use 2 contacts" }).click();
      await picker.waitFor({ state: "detached" });
      await page.getByRole("button", { name: "Add (next product)", exact: true }).click();
      await page.getByText("Added · 3 recipients").waitFor();

      await page.getByText(/· product 2 of 2$/).waitFor();
      await tick(page, "Deccan Steel Traders");
      await page.getByRole("button", { name: "Add And Go to Cart", exact: true }).click();
      await page.waitForURL((url) => url.pathname === "/procurement/cart");
      await page.getByText("2 items · 3 suppliers").waitFor();

      await page.getByRole("button", { name: "Edit", exact: true }).first().click();
      const editor = page.getByRole("dialog").filter({ hasText: "Edit RFQ" });
      await editor.getByRole("button", { name: "Options" }).click();
      await editor.getByRole("button", { name: "Recipients" }).click();
      const recipients = page.getByRole("dialog").filter({ hasText: "Manage Recipients" });
      await recipients.getByRole("textbox", { name: "Custom email" }).fill("partner@ally.example");
      await recipients.getByRole("button", { name: "CC", exact: true }).click();
      const [saved] = await Promise.all([
        page.waitForResponse((res) => res.url().endsWith("/api/v1/procurement/cart/save-supplier-recipients")),
        recipients.getByRole("button", { name: "Done (1 added)" }).click(),
      ]);
      assert.deepEqual((await saved.json()).overrideCc, ["partner@ally.example"]);
      await editor.getByText("Recipients for this RFQ").waitFor();
      await editor.getByRole("button", { name: "Options" }).click();
      await editor.getByRole("button", { name: /Recipients\s*\+1/ }).waitFor();
      await page.keyboard.press("Escape");
      await page.keyboard.press("Escape");
      await editor.waitFor({ state: "detached" });

      // A drawing for every supplier, attached to the enquiry as a whole, opens in the viewer.
      await page.getByRole("button", { name: "Options", exact: true }).click();
      await page.getByRole("button", { name: "Attachments", exact: true }).click();
      const files = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Documents" }) });
      await files.getByLabel("Add Files").setInputFiles({ name: "drawing.pdf", mimeType: "application/pdf", buffer: TINY_PDF });
      await page.getByText("Files uploaded successfully").waitFor();
      await actAsDesktopHost(page);
      await files.getByRole("button", { name: "View drawing.pdf" }).click();
      await seeOnePagePdfAndClose(page);
      await page.keyboard.press("Escape");
      await files.waitFor({ state: "detached" });

      await page.getByRole("combobox").selectOption({ index: 1 });
      await page.getByRole("button", { name: "Send Enquiry", exact: true }).click();
      const closing = page.getByRole("dialog").filter({ hasText: "Set a Closing Date" });
      await closing.getByText("Sending locks the cart and queues mails to 3 suppliers.").waitFor();
      const [released] = await Promise.all([
        page.waitForResponse((res) => res.url().endsWith("/api/v1/procurement/event/release")),
        closing.getByRole("button", { name: "Send Enquiry", exact: true }).click(),
      ]);
      const reply = await released.json();
      assert.equal(reply.data.queued.length, 3);
      assert.ok(!JSON.stringify(reply).includes("token="), "no supplier link in the reply");
      await page.waitForURL((url) => url.pathname === "/procurement/enquiries");
      await page.getByText("Sent — 3 queued").waitFor();
      const mails = await fx.control("rfq-queue-pdfs");
      assert.equal(mails.length, 3);
      for (const mail of mails) {
        const pdf = await openPdf(Buffer.from(mail.pdf, "base64"));
        assert.equal(pdf.numPages >= 1, true, `the PDF of the mail to ${mail.to}`);
      }

      // The released cart is no longer open: the cart page shows its empty state, not a blank page.
      await page.goto(`${fx.url}/procurement/cart`);
      await page.getByText("Your RFQ cart is empty.").waitFor();
      await page.getByRole("button", { name: "Add to Cart", exact: true }).waitFor();
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("refuses the sales user the cart and its requests, and shows no Procurement entries", async () => {
    await fx.control("reset");
    const { context, page, requests } = await openAs("sales", "/procurement/cart");
    try {
      await page.getByText("You don't have permission to view the RFQ cart.").waitFor();
      const sidebar = page.getByTestId("sidebar");
      await sidebar.hover();
      await sidebar.getByTestId("sidebar-group").first().waitFor();
      assert.ok(!(await sidebar.getByTestId("sidebar-group").allTextContents()).some((group) => group.includes("Procurement")));
      assert.equal((await requests.post("procurement/cart/view", {})).status, 403);
      const addLine = { idOfProductCode: "65a1c0de0000000000000019", productHeadId: "65a1c0de000000000000000b", makes: [], quantity: 1, description: "", suppliers: [] };
      assert.equal((await requests.post("procurement/cart/add-line", addLine)).status, 403);
    } finally {
      await context.close();
    }
  });
});
