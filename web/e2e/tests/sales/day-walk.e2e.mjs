import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { dayInput, typeDay } from "../../support/day-input.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";
import { chooseEnquiryMenuEntry } from "./enquiryMenu.mjs";
import { fillAaravHeader, fillLine } from "./enquiryFormSteps.mjs";
import { chooseOrderMenuEntry } from "./orderMenu.mjs";

const fx = standInAndBrowserPerFile();

// Seed: PVC-TEE-2IN is stocked at one rack only (Bhiwandi Main Godown › Room A › A-2).
const pdf = { name: "customer-po.pdf", mimeType: "application/pdf", buffer: Buffer.from("%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n") };

describe("a day's work through the screens", () => {
  it("takes an enquiry with a discount to a quotation, a customer PO, a sales order worth the quotation and an uploaded delivery", async () => {
    await fx.control("reset");
    const { context, page, errors, requests } = await openSignedInPage(fx, "admin", "/enquiry/add");
    try {
      // The enquiry: 10 tees at 500 less 5 % and 20 elbows at 35, so 5,450 before tax.
      await page.getByRole("heading", { name: "Add Enquiry" }).waitFor();
      await fillAaravHeader(page);
      await fillLine(page, 1, { head: "PVC Fittings", code: "PVC-TEE-2IN", quantity: 10, price: 500, discount: 5 });
      await page.getByRole("button", { name: "Add Product" }).click();
      await fillLine(page, 2, { head: "PVC Fittings", code: "PVC-ELB-90-1IN", quantity: 20, price: 35, discount: 0 });
      const [saved] = await Promise.all([
        page.waitForResponse((res) => res.url().endsWith("/api/v1/records/enquiry/add")),
        page.getByRole("button", { name: "Save Enquiry", exact: true }).click(),
      ]);
      const enquiryId = (await saved.json()).data._id;
      await page.waitForURL((url) => url.pathname === "/enquiry");

      // The quotation, sent; the mail goes out.
      await page.goto(`${fx.url}/enquiry/view/${enquiryId}`);
      await page.getByRole("heading", { name: "Enquiry Details" }).waitFor();
      await chooseEnquiryMenuEntry(page, "Actions", "Send Quotation");
      const generate = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Generate Quotation" }) });
      await generate.getByRole("textbox").first().waitFor();
      const [preview] = await Promise.all([context.waitForEvent("page"), generate.getByRole("button", { name: "View Quotation PDF" }).click()]);
      await preview.close();
      const send = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Send Quotation" }) });
      await send.getByRole("option", { name: "[Firm] quotes@demo-traders.example" }).waitFor({ state: "attached" });
      await send.getByRole("button", { name: "Send Immediately" }).click();
      await page.getByText("Quotation queued for delivery.").first().waitFor();
      const [mail] = (await requests.post("records/quotation-queue/list", { enquiryId, limit: 10, sendType: "all" })).json.data.items;
      await fx.control("quotation-queue-status", { queueId: mail._id, status: "SUCCESS" });

      // The customer's purchase order arrives, and the enquiry becomes a sales order.
      await page.reload();
      const status = page.getByRole("region", { name: "Enquiry Info" });
      await status.getByText("Submitted", { exact: true }).waitFor();
      await chooseEnquiryMenuEntry(page, "Documents & Charges", "Attach PO");
      const poModal = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Attach Purchase Order" }) });
      await poModal.getByLabel("PO Number").fill("AEW/PO/2026/900");
      await typeDay(dayInput(poModal, "PO Date"), "10/12/2026");
      await poModal.getByLabel("Add PO documents").setInputFiles(pdf);
      await poModal.getByRole("button", { name: "Attach PO", exact: true }).click();
      await status.getByText("PO Arrived", { exact: true }).waitFor();
      await chooseEnquiryMenuEntry(page, "Actions", "Convert to Sales Order");
      await page.getByRole("button", { name: "Convert Enquiry to Sales Order" }).click();
      await page.waitForURL(/\/enquiry\/orders$/);
      const order = (await requests.post("orders/view", { index: { start: 0, end: 20 }, filters: {} })).json.data.find((row) => row.po.poNumber === "AEW/PO/2026/900");

      // The order is worth what was quoted.
      await page.goto(`${fx.url}/enquiry/orders/${order._id}`);
      const value = page.getByRole("region", { name: "Order Value" });
      await value.getByText("₹5,450", { exact: true }).waitFor();

      // Two tees go out from the only stocked rack.
      await chooseOrderMenuEntry(page, "Upload Delivery", "Delivery");
      const form = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Upload Delivery" }) });
      await form.getByRole("button", { name: "Product of row 1" }).click();
      await form.getByRole("listbox", { name: "Product of row 1" }).getByRole("option", { name: "PVC-TEE-2IN" }).click();
      // The line was quoted without a make: one of the head's makes is chosen for the dispatch.
      const make = form.getByRole("button", { name: "Make of row 1" });
      if (await make.isEnabled()) {
        await make.click();
        await form.getByRole("listbox", { name: "Make of row 1" }).getByRole("option").first().click();
      }
      await form.getByRole("button", { name: "Rack of row 1" }).filter({ hasText: "A-2" }).waitFor();
      await form.getByRole("spinbutton", { name: "Qty of row 1" }).fill("2");
      await form.getByRole("textbox", { name: "Transport Name *" }).fill("Blue Dart Express");
      await form.getByRole("textbox", { name: "Invoice Number *" }).fill("INV-2026-0900");
      // The firm requires a proof of delivery, and the form says so.
      await form.getByText("(required — delivery note, proof)").waitFor();
      await form.getByLabel("Add attachments").setInputFiles({ ...pdf, name: "delivery-proof.pdf" });
      await form.getByText("delivery-proof.pdf").waitFor();
      await form.getByRole("button", { name: "Submit Delivery" }).click();
      await page.getByText("Delivery submitted successfully").first().waitFor();
      await form.waitFor({ state: "detached" });
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
