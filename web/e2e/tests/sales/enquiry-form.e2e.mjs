import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";
import { fillAaravHeader, fillLine, lineCard } from "./enquiryFormSteps.mjs";

const fx = standInAndBrowserPerFile();

// Seed records the walk opens.
const DRAFT_OF_AARAV = "65a1c0de00000000000d0001";
const PO_ARRIVED_ENQUIRY = "65a1c0de0000000000000e05";

const openAs = (username, path) => openSignedInPage(fx, username, path);

/** Reads a record through the service in the page's own session (`requests` of openSignedInPage). */
async function readRecord(requests, path, body) {
  const data = await requests.postForData(path, body);
  return Array.isArray(data) ? data[0] : data;
}

/** Opens the picker whose button is named `name` in `scope` and chooses `option`. */
/** The words of a description sent or stored as HTML. */
const textOf = (html) => html.replace(/<[^>]+>/g, "");

const descriptionOf = (card) => card.locator('[contenteditable="true"]');

/** Clicks a save button and waits for the reply of `path`; returns the reply, with the body that was sent as `sent`. */
async function saveThrough(page, button, path) {
  const [response] = await Promise.all([
    page.waitForResponse((res) => res.url().endsWith(`/api/v1/${path}`) && res.request().method() === "POST"),
    page.getByRole("button", { name: button, exact: true }).click(),
  ]);
  return { ...(await response.json()), sent: response.request().postDataJSON() };
}

const SAVED_LINE_KEYS = ["description", "discountInPercentage", "hsnCode", "idOfProductCode", "make", "pricePerUnit", "quantity", "taxRateInPercentage", "unit"];

describe("the enquiry form as the sales user", () => {
  let enquiryId = "";

  it("adds an enquiry of two lines, the first priced by the customer's last order", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openAs("sales", "/enquiry/add");
    try {
      await page.getByRole("heading", { name: "Add Enquiry" }).waitFor();
      await fillAaravHeader(page);

      const first = await fillLine(page, 1, { head: "MS Pipes", code: "MSP-25NB-HEAVY", quantity: 50 });
      await page.waitForFunction(() => document.querySelector('article[aria-label="Product 1"] input[aria-label="Unit Price"]')?.value === "440");
      await descriptionOf(first).fill("Heavy pipes, 6 m lengths");

      await page.getByRole("button", { name: "Add Product" }).click();
      const second = await fillLine(page, 2, { head: "PVC Fittings", code: "PVC-ELB-90-1IN", quantity: 200 });
      await second.getByLabel("Unit Price").fill("35");
      await descriptionOf(second).fill("Elbows, 90 degree");

      const reply = await saveThrough(page, "Save Enquiry", "records/enquiry/add");
      assert.equal(reply.success, true, reply.message);
      enquiryId = reply.data._id;
      await page.getByText("Enquiry saved successfully").first().waitFor();
      await page.waitForURL((url) => url.pathname === "/enquiry");
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("moves the second line up on edit, changes its description, and keeps both after a reload", async () => {
    assert.ok(enquiryId, "the add step saved an enquiry");
    const { context, page, errors, requests } = await openAs("sales", `/enquiry/edit/${enquiryId}`);
    try {
      await page.getByRole("heading", { name: "Edit Enquiry" }).waitFor();
      await descriptionOf(lineCard(page, 2)).getByText("Elbows, 90 degree").waitFor();
      await lineCard(page, 2).getByRole("button", { name: "Move up" }).click();
      const moved = lineCard(page, 1);
      await moved.getByText("PVC-ELB-90-1IN", { exact: true }).waitFor();
      await descriptionOf(moved).fill("Elbows, 90 degree, ISI marked");

      const reply = await saveThrough(page, "Update Enquiry", "records/enquiry/edit");
      assert.equal(reply.success, true, reply.message);
      for (const line of reply.sent.newEnquiryData.products) assert.deepEqual(Object.keys(line).sort(), SAVED_LINE_KEYS);
      await page.getByText("Enquiry updated successfully").first().waitFor();
      await page.waitForURL((url) => url.pathname === `/enquiry/view/${enquiryId}`);

      await page.goto(`${fx.url}/enquiry/edit/${enquiryId}`);
      await page.getByRole("heading", { name: "Edit Enquiry" }).waitFor();
      const header = page.getByRole("region", { name: "Enquiry details" });
      await header.getByText("Aarav Engineering Works", { exact: true }).waitFor();
      await header.getByText(/Vikram Joshi/).waitFor();
      await lineCard(page, 1).getByText("PVC Fittings", { exact: true }).waitFor();
      await lineCard(page, 1).getByText("PVC-ELB-90-1IN", { exact: true }).waitFor();
      await descriptionOf(lineCard(page, 1)).getByText("Elbows, 90 degree, ISI marked").waitFor();
      await lineCard(page, 2).getByText("MSP-25NB-HEAVY", { exact: true }).waitFor();
      await descriptionOf(lineCard(page, 2)).getByText("Heavy pipes, 6 m lengths").waitFor();

      const stored = await readRecord(requests, "records/enquiry/view", { type: "id", value: enquiryId, neededFields: "" });
      assert.equal(stored.currentVersion, 2);
      assert.deepEqual(
        stored.products.map((line) => line.pricePerUnit),
        [35, 440],
      );
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("copies the enquiry into a new one", async () => {
    assert.ok(enquiryId, "the add step saved an enquiry");
    const { context, page, errors } = await openAs("sales", `/enquiry/copy/${enquiryId}?ref=enquiry`);
    try {
      await page.getByRole("heading", { name: "Copy Enquiry" }).waitFor();
      await lineCard(page, 1).getByText("PVC-ELB-90-1IN", { exact: true }).waitFor();
      await descriptionOf(lineCard(page, 1)).getByText("Elbows, 90 degree, ISI marked").waitFor();
      const reply = await saveThrough(page, "Save as New Enquiry", "records/enquiry/add");
      assert.equal(reply.success, true, reply.message);
      assert.notEqual(reply.data._id, enquiryId);
      assert.equal(reply.sent.currentStatus, "pending");
      assert.deepEqual(
        reply.sent.products.map((line) => textOf(line.description)),
        ["Elbows, 90 degree, ISI marked", "Heavy pipes, 6 m lengths"],
      );
      await page.getByText("Enquiry saved successfully").first().waitFor();
      await page.waitForURL((url) => url.pathname === "/enquiry");
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("continues a seeded draft, saves it, then converts it", async () => {
    const { context, page, errors, requests } = await openAs("sales", `/enquiry/draft/continue/${DRAFT_OF_AARAV}`);
    try {
      await page.getByRole("heading", { name: "Continue Draft" }).waitFor();
      await page.getByRole("region", { name: "Enquiry details" }).getByText("Aarav Engineering Works", { exact: true }).waitFor();
      const line = lineCard(page, 1);
      await line.getByText("MS Pipes", { exact: true }).waitFor();
      await line.getByText("MSP-25NB-HEAVY", { exact: true }).waitFor();
      await line.getByLabel("Product Quantity").fill("12");
      const saved = await saveThrough(page, "Save Draft", "records/enquiry-draft/update");
      assert.equal(saved.success, true, saved.message);
      await page.getByText("Draft updated successfully").first().waitFor();
      await page.waitForURL((url) => url.pathname === "/enquiry");

      await page.goto(`${fx.url}/enquiry/draft/continue/${DRAFT_OF_AARAV}`);
      await page.getByRole("heading", { name: "Continue Draft" }).waitFor();
      await lineCard(page, 1).getByText("MSP-25NB-HEAVY", { exact: true }).waitFor();
      assert.equal(await lineCard(page, 1).getByLabel("Product Quantity").inputValue(), "12");
      const converted = await saveThrough(page, "Convert to Enquiry", "records/enquiry-draft/convert");
      assert.equal(converted.success, true, converted.message);
      const enquiry = await readRecord(requests, "records/enquiry/view", { type: "id", value: converted.data._id, neededFields: "" });
      assert.deepEqual(
        enquiry.products.map((line) => [line.quantity, textOf(line.description)]),
        [[12, "Enquired by mail: regular."]],
      );
      await page.getByText("Enquiry created successfully").first().waitFor();
      await page.waitForURL((url) => url.pathname === "/enquiry");
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("keeps the form when the service refuses the sales user's revise of an enquiry whose order arrived", async () => {
    const { context, page } = await openAs("sales", `/enquiry/edit/${PO_ARRIVED_ENQUIRY}`);
    try {
      // Only a submitted enquiry is revised by name; one whose order arrived is edited.
      await page.getByRole("heading", { name: "Edit Enquiry" }).waitFor();
      await lineCard(page, 1).getByLabel("Product Quantity").waitFor();
      const reply = await saveThrough(page, "Update Enquiry", "records/enquiry/edit");
      assert.equal(reply.code, "FORBIDDEN", reply.message);
      await page.getByText("Error updating enquiry, please try again").first().waitFor();
      assert.equal(new URL(page.url()).pathname, `/enquiry/edit/${PO_ARRIVED_ENQUIRY}`);
      await lineCard(page, 1).waitFor();
    } finally {
      await context.close();
    }
  });
});
