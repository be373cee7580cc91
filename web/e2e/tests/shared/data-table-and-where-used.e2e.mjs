import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { fixturePagePerFile } from "./fixtureBuild.mjs";

const fx = standInAndBrowserPerFile();

// The business list pages are still placeholders: a fixture page lists makes in their place.
const openFixturePage = fixturePagePerFile(fx, {
  fixtureFile: "MakesFixturePage.tsx",
  ready: (page) => page.getByRole("cell", { name: "Tata Steel", exact: true }).waitFor(),
});

const headerTexts = (page) => page.locator("[data-table-id='makes-fixture-table'] thead th").allTextContents();

describe("a list in the shared data table", () => {
  it("keeps a hidden column and a new column order across a reload", async () => {
    await fx.control("reset");
    const { context, page } = await openFixturePage();
    assert.deepEqual(await headerTexts(page), ["#", "Manufacturer Name", "Short Id", "Created", "Delete"]);

    await page.getByRole("button", { name: "Table settings" }).click();
    await page.getByRole("button", { name: /Toggle Columns/ }).click();
    await page.getByRole("menuitemcheckbox", { name: /Created/ }).click();
    await page.getByLabel("Drag Short Id").dragTo(page.getByRole("menuitemcheckbox", { name: /Manufacturer Name/ }));
    await page.keyboard.press("Escape");

    const expected = ["#", "Short Id", "Manufacturer Name", "Delete"];
    await page.waitForFunction(
      (want) =>
        [...document.querySelectorAll("[data-table-id='makes-fixture-table'] thead th")].map((th) => th.textContent).join("|") === want,
      expected.join("|"),
    );
    await page.reload();
    await page.getByRole("cell", { name: "Tata Steel", exact: true }).waitFor();
    assert.deepEqual(await headerTexts(page), expected);
    const stored = JSON.parse(await page.evaluate(() => localStorage.getItem("__table_ctrl__")));
    const layout = stored["makes-fixture-table"];
    assert.deepEqual(layout.columnOrder, ["shortId", "name", "createdAt", "delete"]);
    assert.deepEqual([...layout.visibleColumns].sort(), ["delete", "name", "shortId"]);
    await context.close();
  });

  it("shows the where-used breakdown of a referenced make, opens a referencing record, and deletes on proceed", async () => {
    await fx.control("reset");
    const { context, page } = await openFixturePage();

    await page.getByRole("button", { name: "Delete Tata Steel" }).click();
    const modal = page.getByTestId("where-used-modal");
    await modal.getByText("This record is referenced elsewhere").waitFor();
    await modal.getByRole("tab", { name: "Product Heads (1)" }).waitFor();
    await modal.getByRole("tab", { name: "Suppliers (1)" }).waitFor();

    await modal.getByRole("cell", { name: "MS Pipes", exact: true }).waitFor();
    await modal.getByRole("button", { name: "Open" }).click();
    await page.getByRole("heading", { name: "Product Head: MS Pipes" }).waitFor();
    await page.getByRole("button", { name: "Done" }).click();

    await modal.getByRole("tab", { name: "Suppliers (1)" }).click();
    await modal.getByRole("cell", { name: "Deccan Steel Traders", exact: true }).waitFor();

    await modal.getByRole("button", { name: "Delete anyway" }).click();
    await page.getByText("Manufacturer deleted successfully.").waitFor();
    await page.getByRole("cell", { name: "Tata Steel", exact: true }).waitFor({ state: "detached" });
    await context.close();
  });
});
