import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { serviceRequests } from "../../support/service-requests.mjs";
import { trackSession } from "../../support/sign-in.mjs";
import { fixturePagePerFile } from "../shared/fixtureBuild.mjs";

const fx = standInAndBrowserPerFile();
const openPanels = fixturePagePerFile(fx, {
  fixtureFile: "../../procurement/fixtures/PoFormPanelsFixturePage.tsx",
  pageModule: "@/pages/procurement/purchase-orders/add/PurchaseOrderAddPage",
  route: "/procurement/purchase-orders/add",
  ready: (page) => page.getByRole("heading", { name: "Purchase-order panels fixture" }).waitFor(),
});

const HEAVY_PIPE = "65a1c0de0000000000000019";
const MS_PIPES = "65a1c0de000000000000000b";
const METRE = "65a1c0de0000000000000004";

/** Opens the picker whose button is named `name` in `scope` and chooses `option`. */
async function pick(scope, page, name, option) {
  await scope.getByRole("button", { name }).click();
  await page.getByRole("option", { name: option, exact: true }).click();
}

const lineCard = (page, number) => page.getByRole("article", { name: `Product ${number}`, exact: true });
const formValues = async (page) => JSON.parse((await page.getByLabel("Form values").textContent()) ?? "{}");

/** Requests in the fixture page's own session (its token read from the page's requests after a reload). */
async function pageRequests(context, page) {
  const session = trackSession(page);
  await page.reload();
  return serviceRequests(fx, context, session);
}

/** Gives the heavy pipe code a default description, which a user's pick of the code brings into the line. */
async function describeHeavyPipe(requests) {
  const { json } = await requests.post("records/product-code/update", {
    _id: HEAVY_PIPE,
    name: "MSP-25NB-HEAVY",
    head: MS_PIPES,
    allowedUnit: [METRE],
    defaultDescription: "<p>Heavy ERW pipe in 6 m lengths.</p>",
    hsnCode: 7306,
    defaultTaxRate: 18,
    isTaxRateSameAlways: true,
    isHsnSameAlways: true,
  });
  assert.equal(json.success, true, json.message);
}

describe("purchase-order form panels", () => {
  it("as admin: supplier, contact, head and code fill the line, a make is picked, totals follow, and a new supplier empties the lines", async () => {
    await fx.control("reset");
    const { context, page } = await openPanels();
    const requests = await pageRequests(context, page);
    await describeHeavyPipe(requests);
    const header = page.getByRole("region", { name: "Purchase order details" });
    const first = lineCard(page, 1);

    assert.equal(await first.getByRole("button", { name: "View Analatics" }).isDisabled(), true);
    await pick(header, page, /^Supplier Name/, "Deccan Steel Traders");
    await pick(header, page, /^Supplier Contact Person Name/, "Mr. Ravi Reddy");
    await pick(first, page, /^Product Category/, "MS Pipes");
    await pick(first, page, /^Product Code/, "MSP-25NB-HEAVY");

    // The description, HSN, tax and unit come together once the code's details arrive.
    await first.getByText("Heavy ERW pipe in 6 m lengths.").waitFor();
    assert.equal(await first.getByLabel("HSN Code").inputValue(), "7306");
    assert.equal(await first.getByLabel("HSN Code").isDisabled(), true);
    assert.equal(await first.getByLabel("Tax").inputValue(), "18");
    assert.equal(await first.getByLabel("Tax").isDisabled(), true);
    const unit = first.getByRole("button", { name: /^Unit/ });
    await first.getByText("Metre (m)").waitFor();
    assert.equal(await unit.isDisabled(), true);
    assert.equal(await first.getByRole("button", { name: "View Analatics" }).isEnabled(), true);
    assert.equal(await lineCard(page, 2).getByRole("button", { name: "View Analatics" }).isDisabled(), true);

    await first.getByRole("button", { name: "Search make…" }).click();
    await page.getByRole("option", { name: "Tata Steel", exact: true }).click();
    await first.getByRole("cell", { name: "Tata Steel", exact: true }).waitFor();

    // The code's stock analytics show the service's figures; the two movement views share one reply.
    const asked = [];
    page.on("request", (request) => {
      if (request.url().endsWith("/api/v1/procurement/product-stock-analytics")) asked.push(request.postDataJSON().tab);
    });
    const expected = await requests.post("procurement/product-stock-analytics", { productCodeId: HEAVY_PIPE, tab: "stock" });
    await first.getByRole("button", { name: "View Analatics" }).click();
    const analytics = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Product Stock Analytics" }) });
    await analytics.getByText("MS Pipes · MSP-25NB-HEAVY").waitFor();
    const stockTile = analytics.locator("dt", { hasText: "Current Stock" }).locator("xpath=following-sibling::dd[1]");
    await stockTile.waitFor();
    assert.equal((await stockTile.textContent()).replace(/,/g, ""), String(expected.json.data.focusedCode.currentStock));
    await analytics.getByRole("tab", { name: "Movements" }).click();
    await analytics.getByRole("region", { name: "Monthly Stock Movements" }).waitFor();
    await analytics.getByRole("tab", { name: "Analytics" }).click();
    await analytics.getByRole("region", { name: "Value Movement" }).waitFor();
    assert.deepEqual(asked, ["stock", "movement"]);
    await analytics.getByRole("button", { name: "Close" }).click();
    await analytics.waitFor({ state: "detached" });

    await first.getByLabel("Product Quantity").fill("10");
    await first.getByLabel("Unit Price").fill("100");
    await first.getByLabel("Discount (%)").fill("10");
    assert.equal(await header.getByLabel("Subtotal (excl. Tax)").inputValue(), "₹900.00");
    assert.equal(await header.getByLabel("Total (incl. Tax)").inputValue(), "₹1,062.00");

    await pick(header, page, /^Supplier Name/, "Western Tube Company");
    await first.getByText("Choose a category first").waitFor();
    // The form's values follow the panel's change in the next render.
    await page.waitForFunction(() => JSON.parse(document.querySelector('[aria-label="Form values"]')?.textContent || "{}").products?.[0]?.idOfProductCode === "");
    const [line] = (await formValues(page)).products;
    assert.deepEqual([line.productCategory, line.idOfProductCode, line.make, line.quantity, line.pricePerUnit], ["", "", [], 10, 100]);
    assert.equal((await formValues(page)).idOfSupplierContactPerson, null);
    assert.equal(await first.getByRole("button", { name: "View Analatics" }).isDisabled(), true);
    await context.close();
  });

  it("as sales: no View Analatics, and the service refuses the figures", async () => {
    await fx.control("reset");
    const { context, page } = await openPanels("sales");
    await lineCard(page, 1).waitFor();
    assert.equal(await page.getByRole("button", { name: "View Analatics" }).count(), 0);
    const refused = await (await pageRequests(context, page)).post("procurement/product-stock-analytics", { productCodeId: HEAVY_PIPE, tab: "stock" });
    assert.equal(refused.status, 403);
    await context.close();
  });
});
