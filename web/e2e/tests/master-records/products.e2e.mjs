import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { serviceRequests } from "../../support/service-requests.mjs";
import { signInAs, trackSession } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

/** A one-page PDF, small enough to write out here. */
const pdfBytes = Buffer.from(
  "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n" +
    "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n",
);

const DECCAN_STEEL_TRADERS = "65a1c0de0000000000000011";

/**
 * The products page as the administrator, with requests to the stand-in in the page's session,
 * as another window of the same user would make them.
 */
async function openProducts() {
  const context = await fx.browser.newContext({ serviceWorkers: "block" });
  await signInAs(context, fx.url, "admin");
  const page = await context.newPage();
  const session = trackSession(page);
  await page.goto(fx.url + "/data-entry/products");
  await page.getByRole("cell", { name: "MS Pipes", exact: true }).waitFor();
  return { context, page, requests: serviceRequests(fx, context, session) };
}

/** Adds a product head to the product categories of a supplier. */
async function listHeadForSupplier(requests, headName, supplierId) {
  const [head] = await requests.postForData("records/product-head/search", { query: headName, neededFields: "name _id", limit: 30 });
  assert.equal(head?.name, headName);
  const supplier = await requests.postForData("records/supplier/view", { type: "id", value: supplierId });
  const { name, address, gstNumber, defaultPOTerms, makes, productCategory } = supplier;
  await requests.postForData("records/supplier/update", {
    _id: supplierId,
    data: { name, address, gstNumber, defaultPOTerms, makes, productCategory: [...productCategory, head._id] },
  });
}

/** Opens a chosen-list select by its trigger text (unless still open), searches and picks one option. */
async function pickFromList(page, trigger, searchLabel, query, option) {
  if (!(await page.getByLabel(searchLabel).isVisible())) await page.getByRole("button", { name: trigger }).click();
  await page.getByLabel(searchLabel).fill(query);
  await page.getByRole("option", { name: option }).click();
}

/** Waits until a field shows `value` (forms fill after their record is read). */
async function waitForValue(page, locator, value) {
  await page.waitForFunction(([element, wanted]) => element.value === wanted, [await locator.elementHandle(), value]);
}

const rowOf = (page, name) => page.getByRole("row").filter({ has: page.getByRole("cell", { name, exact: true }) });

describe("product heads and codes", () => {
  it("creates a head with units and makes, adds two codes, views a code's PDF, and meets the head's references", async () => {
    await fx.control("reset");
    const { context, page, requests } = await openProducts();

    await page.getByRole("button", { name: "Add Product Head" }).click();
    await page.getByLabel("Product Head Name").fill("Valves");
    assert.equal(await page.getByLabel("External Display Name").inputValue(), "Valves");
    await page.getByLabel("Default HSN Code").fill("8481");
    await page.getByLabel("Default Tax Rate").selectOption("18");
    await page.getByRole("tab", { name: "Units & Makes" }).click();
    await pickFromList(page, "Search and select units...", "Search units...", "Pie", "Piece (pc)");
    await pickFromList(page, "Search and select units...", "Search units...", "Set", "Set (set)");
    await page.getByRole("heading", { name: "Add Product Head" }).click();
    await pickFromList(page, "Search makes...", "Search makes...", "Kirl", "Kirloskar");
    await page.getByRole("heading", { name: "Add Product Head" }).click();
    await page.getByRole("button", { name: "+ Add Product Head" }).click();
    await page.getByText("Product head added successfully!").waitFor();

    // A head without codes that a supplier still lists is kept: its delete meets the breakdown of its references.
    await listHeadForSupplier(requests, "Valves", DECCAN_STEEL_TRADERS);
    await rowOf(page, "Valves").getByRole("button", { name: "Delete" }).click();
    await page.getByRole("button", { name: "Delete", exact: true }).last().click();
    const blocked = page.getByTestId("where-used-modal");
    await blocked.getByText("Unable to delete — references found").waitFor();
    await blocked.getByRole("tab", { name: "Suppliers (1)" }).click();
    await blocked.getByRole("cell", { name: "Deccan Steel Traders", exact: true }).waitFor();
    assert.equal(await blocked.getByRole("button", { name: /Proceed|Delete anyway/ }).count(), 0);
    await blocked.getByRole("button", { name: "Close" }).click();
    await blocked.waitFor({ state: "detached" });
    await rowOf(page, "Valves").waitFor();

    await rowOf(page, "Valves").getByRole("button", { name: "Update Product Code" }).click();
    await page.getByText("Product Head : Valves").waitFor();
    for (const name of ["VLV-GATE-1IN", "VLV-BALL-2IN"]) {
      await page.getByRole("button", { name: "+ Add Product Code" }).first().click();
      const dialog = page.getByRole("dialog").filter({ hasText: "Add Product Code" });
      await dialog.getByLabel("Product Code Name").fill(name);
      // The new code starts from the head: both of its units, its HSN code.
      await dialog.getByRole("cell", { name: "Piece", exact: true }).waitFor();
      await dialog.getByRole("cell", { name: "Set", exact: true }).waitFor();
      assert.equal(await dialog.getByLabel("HSN Code", { exact: true }).inputValue(), "8481");
      await dialog.getByRole("button", { name: "+ Add Product Code" }).click();
      await page.getByRole("cell", { name, exact: true }).waitFor();
    }

    await rowOf(page, "VLV-GATE-1IN").getByRole("button", { name: "Documents" }).click();
    await page.getByLabel("Add Files").setInputFiles({ name: "gate-valve.pdf", mimeType: "application/pdf", buffer: pdfBytes });
    await page.getByText("Files uploaded successfully").waitFor();
    // In a browser the viewer opens the file in a new tab.
    const [viewerTab] = await Promise.all([context.waitForEvent("page"), page.getByRole("button", { name: "View gate-valve.pdf" }).click()]);
    assert.match(viewerTab.url(), /^blob:/);
    await viewerTab.close();
    await page.getByRole("dialog").filter({ hasText: "Documents" }).getByRole("button", { name: "Close", exact: true }).last().click();

    await page.goto(fx.url + "/data-entry/products");
    await rowOf(page, "Valves").getByRole("button", { name: "Delete" }).click();
    await page.getByRole("button", { name: "Delete", exact: true }).last().click();
    await page.getByText("This product head still has 2 product codes. Delete or move them first.").waitFor();

    // Taking a unit away that the codes use is blocked with the breakdown of its references.
    await rowOf(page, "Valves").getByRole("button", { name: "Edit" }).click();
    await page.getByRole("heading", { name: "Edit Product Head: Valves" }).waitFor();
    await page.getByRole("tab", { name: "Units & Makes" }).click();
    await page.getByRole("button", { name: "Remove Set (set)" }).click();
    await page.getByRole("button", { name: "Save Changes" }).click();
    const modal = page.getByTestId("where-used-modal");
    await modal.getByText("Unable to delete — references found").waitFor();
    await modal.getByRole("tab", { name: "Product Codes (2)" }).click();
    const codeRow = modal.getByRole("row").filter({ has: page.getByRole("cell", { name: "VLV-GATE-1IN", exact: true }) });
    // A referencing code opens in its editor, under its head's rules.
    await codeRow.getByRole("button", { name: "Open" }).click();
    const codeEditor = page.getByRole("dialog").filter({ hasText: "Edit Product Code" });
    await waitForValue(page, codeEditor.getByLabel("Product Code Name"), "VLV-GATE-1IN");
    await codeEditor.getByRole("button", { name: "Cancel" }).click();
    await modal.getByRole("button", { name: "Close" }).click();
    // The refused form keeps the user's values: Set stays removed, nothing was saved.
    await page.getByRole("heading", { name: "Edit Product Head: Valves" }).waitFor();
    assert.equal(await page.getByRole("button", { name: "Remove Set (set)" }).count(), 0);
    await page.getByRole("button", { name: "Cancel" }).click();
    await rowOf(page, "Valves").getByRole("button", { name: "Edit" }).click();
    await page.getByRole("tab", { name: "Units & Makes" }).click();
    await page.getByRole("button", { name: "Remove Set (set)" }).waitFor();
    await context.close();
  });

  it("finds heads by typing in the transfer dialog's pickers and names the makes a destination lacks", async () => {
    await fx.control("reset");
    const { context, page } = await openProducts();

    await page.getByRole("button", { name: "Table settings" }).click();
    await page.getByRole("button", { name: /Transfer Code/ }).click();
    const dialog = page.getByRole("dialog").filter({ hasText: "Transfer Product Code" });

    await dialog.getByRole("button", { name: "Source Head" }).click();
    await page.getByRole("textbox", { name: /search source head/i }).fill("MS P");
    await page.getByRole("option", { name: "MS Pipes" }).click();
    await dialog.getByRole("button", { name: "Product Code" }).click();
    await page.getByRole("textbox", { name: /search code in source head/i }).fill("25NB");
    await page.getByRole("option", { name: "MSP-25NB-HEAVY" }).click();
    await dialog.getByRole("button", { name: "Destination Head" }).click();
    await page.getByRole("textbox", { name: /search destination head/i }).fill("Centri");
    await page.getByRole("option", { name: "Centrifugal Pumps" }).click();

    await dialog.getByRole("button", { name: "Transfer Code" }).click();
    await page.getByText("Move MSP-25NB-HEAVY from MS Pipes to Centrifugal Pumps?").waitFor();
    await page.getByRole("button", { name: "Transfer", exact: true }).click();
    await page
      .getByText('The destination head doesn\'t allow the makes "Tata Steel, Jindal" that this code is used with in enquiries/orders. Add them to the destination head first.')
      .waitFor();
    await page.getByText("The destination head enforces a fixed HSN code that differs from this code's. Align the HSN before transferring.").waitFor();
    await context.close();
  });
});
