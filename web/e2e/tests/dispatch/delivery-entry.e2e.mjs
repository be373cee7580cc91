import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

// Seed: order 0915 of Coastal Agro Industries has a line of PVC-TEE-2IN (60 ordered, none delivered,
// one make), and the stock ledger holds that code at one rack only: Bhiwandi Main Godown › Room A › A-2.
const ORDER = "65a1c0de0000000000006a01";
const proof = { name: "delivery-proof.pdf", mimeType: "application/pdf", buffer: Buffer.from("%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n") };

/** Posts to the service in the page's own session; gives the status and the reply. */
async function post(context, session, path, body) {
  const res = await context.request.post(`${fx.url}/api/v1/${path}`, { data: body, headers: { sessiontoken: session.token, origin: fx.url } });
  return { status: res.status(), json: await res.json().catch(() => null) };
}

const teeDelivered = (page) => page.getByRole("region", { name: "Products" }).locator("tbody tr", { hasText: "PVC-TEE-2IN" }).getByText(/^\d+\/60$/);

describe("delivery entry", () => {
  it("as admin: uploads a delivery of 2 from the only stocked rack, chosen by itself, and its approval shows on the order", async () => {
    await fx.control("reset");
    const { context, page, errors, session } = await openSignedInPage(fx, "admin", `/enquiry/orders/${ORDER}`);
    try {
      assert.equal(await teeDelivered(page).textContent(), "0/60");
      await page.getByRole("button", { name: "Order actions" }).click();
      await page.getByRole("menu", { name: "Order actions" }).getByRole("menuitem", { name: /^Delivery/ }).click();
      await page.getByRole("menu").nth(1).getByRole("menuitem", { name: /^Upload Delivery/ }).click();

      const form = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Upload Delivery" }) });
      await form.getByRole("button", { name: "Product of row 1" }).click();
      await form.getByRole("listbox", { name: "Product of row 1" }).getByRole("option", { name: "PVC-TEE-2IN" }).click();
      await form.getByRole("button", { name: "Rack of row 1" }).filter({ hasText: "A-2" }).waitFor();
      assert.equal(await form.getByRole("button", { name: "Godown of row 1" }).textContent(), "Bhiwandi Main Godown");
      assert.equal(await form.getByRole("button", { name: "Room of row 1" }).textContent(), "Room A");

      await form.getByRole("spinbutton", { name: "Qty of row 1" }).fill("2");
      await form.getByRole("textbox", { name: "Transport Name *" }).fill("Blue Dart Express");
      await form.getByRole("textbox", { name: "Invoice Number *" }).fill("INV-2026-0042");
      await form.getByLabel("Add attachments").setInputFiles(proof);
      await form.getByText("delivery-proof.pdf").waitFor();
      const [generated] = await Promise.all([
        page.waitForResponse((response) => response.url().endsWith("/inventory/delivery/generate")),
        form.getByRole("button", { name: "Submit Delivery" }).click(),
      ]);
      assert.equal(generated.status(), 200);
      await page.getByText("Delivery submitted successfully").first().waitFor();
      await form.waitFor({ state: "detached" });

      const deliveryId = (await generated.json()).data._id;
      assert.equal((await post(context, session, "inventory/delivery/approve", { deliveryId })).status, 200);
      await page.reload();
      await teeDelivered(page).filter({ hasText: "2/60" }).waitFor();
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("as sales: no Upload Delivery on the order, and the service refuses raising one", async () => {
    await fx.control("reset");
    const { context, page, errors, session } = await openSignedInPage(fx, "sales", `/enquiry/orders/${ORDER}`);
    try {
      await teeDelivered(page).waitFor();
      // Sales may copy the order, so the menu is there, without any delivery entry.
      await page.getByRole("button", { name: "Order actions" }).click();
      await page.getByRole("menu", { name: "Order actions" }).getByRole("menuitem", { name: /^Copy Order/ }).waitFor();
      assert.equal(await page.getByRole("menuitem", { name: /Upload Delivery/ }).count(), 0);
      assert.equal(await page.getByRole("menuitem", { name: /^Delivery/ }).count(), 0);
      const refused = await post(context, session, "inventory/delivery/generate", {
        orderId: ORDER,
        deliveryDate: Date.now(),
        transportName: "Blue Dart Express",
        invoiceNumber: "INV-1",
        products: [{ productId: "65a1c0de0000000000006a12", quantity: 1, fromGodownId: "65a1c0de00000000000000d1", fromRoomId: "65a1c0de00000000000000d3", fromRackId: "65a1c0de00000000000000d6" }],
      });
      assert.equal(refused.status, 403);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
