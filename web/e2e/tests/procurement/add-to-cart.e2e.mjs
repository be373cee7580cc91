import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";
import { pick, tick } from "../../support/cart-form.mjs";

const fx = standInAndBrowserPerFile();

// Seed records: the pending enquiry has one line (MSP-25NB-HEAVY, 120 m); "Deccan Steel Traders"
// has one contact person and "Western Tube Company" two, both supplying "MS Pipes".
const PENDING_ENQUIRY = "65a1c0de0000000000000e01";

const openAs = (username, path) => openSignedInPage(fx, username, path);

/** Presses a button and waits for the reply of `cart/add-line`, with the body that was sent as `sent`. */
async function addThrough(page, button) {
  const [response] = await Promise.all([
    page.waitForResponse((res) => res.url().endsWith("/api/v1/procurement/cart/add-line")),
    page.getByRole("button", { name: button, exact: true }).click(),
  ]);
  return { ...(await response.json()), sent: response.request().postDataJSON() };
}

describe("add to cart", () => {
  it("puts a free line into the cart for a supplier's only contact and both contacts of another", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openAs("admin", "/procurement/add");
    try {
      await page.getByRole("heading", { name: "Add to Cart" }).waitFor();
      await page.getByText("Pick a product head to see suppliers.").waitFor();
      await pick(page, /Product Head/, "MS Pipes");
      await pick(page, /Product Code/, "MSP-25NB-HEAVY");
      await page.waitForFunction(() => document.querySelector('input[placeholder="—"]')?.value === "7306");
      await page.getByPlaceholder("e.g. 25").fill("75");

      await tick(page, "Deccan Steel Traders");
      await page.getByRole("checkbox", { name: "Tick Western Tube Company" }).click();
      const picker = page.getByRole("dialog").filter({ hasText: "Pick contact persons" });
      await picker.getByText("kavita@westerntube.example · Sales").waitFor();
      await picker.getByRole("checkbox", { name: /Kavita Shah/ }).check();
      await picker.getByRole("checkbox", { name: /Nilesh Patel/ }).check();
      await picker.getByRole("button", { name: "Use 2 contacts" }).click();
      await picker.waitFor({ state: "detached" });
      assert.equal(await page.getByRole("checkbox", { name: "Tick Western Tube Company" }).isChecked(), true);

      const reply = await addThrough(page, "Add");
      assert.equal(reply.success, true, reply.message);
      assert.equal(reply.sent.quantity, 75);
      assert.equal(reply.sent.suppliers.length, 3);
      await page.getByText("Added · 3 recipients").waitFor();
      await page.getByText("Pick a product head to see suppliers.").waitFor();
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("walks an enquiry's line into the cart and ends on the cart", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openAs("admin", `/procurement/add?fromEnquiry=${PENDING_ENQUIRY}`);
    try {
      await page.getByText(/· product 1 of 1$/).waitFor();
      await tick(page, "Deccan Steel Traders");
      const reply = await addThrough(page, "Add And Go to Cart");
      assert.equal(reply.success, true, reply.message);
      assert.equal(reply.sent.sourceEnquiryId, PENDING_ENQUIRY);
      assert.equal(reply.sent.quantity, 120);
      await page.waitForURL((url) => url.pathname === "/procurement/cart");
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("refuses the sales user: no form, and a direct add-line is answered 403", async () => {
    await fx.control("reset");
    const { context, page, requests } = await openAs("sales", "/procurement/add");
    try {
      await page.getByText("You don't have permission to add to the RFQ cart.").waitFor();
      const res = await requests.post("procurement/cart/add-line", {
        idOfProductCode: "65a1c0de0000000000000019",
        productHeadId: "65a1c0de000000000000000b",
        makes: [],
        quantity: 1,
        description: "",
        suppliers: [],
      });
      assert.equal(res.status, 403);
    } finally {
      await context.close();
    }
  });
});
