import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { serviceRequests } from "../../support/service-requests.mjs";
import { trackSession } from "../../support/sign-in.mjs";
import { masterPiecesPerFile } from "./masterPiecesPage.mjs";

const fx = standInAndBrowserPerFile();
const openMasterPieces = masterPiecesPerFile(fx);
const PIECE = "65a1c0de0000000000000003";

describe("units and manufacturers", () => {
  it("adds a unit, and keeps a unit a product head still uses when it is deleted", async () => {
    await fx.control("reset");
    const { context, page } = await openMasterPieces();
    const units = page.locator("[data-table-id='unit-management-table'], #unit-management-table");

    await page.getByRole("button", { name: "Add Unit" }).click();
    const form = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Add Unit" }) });
    await form.getByLabel("Display Name").fill("  Square metre ");
    await form.getByLabel("Shortform").fill("m2");
    await form.getByRole("button", { name: "Add Unit" }).click();
    await page.getByText("Unit added successfully!").waitFor();
    await units.getByRole("cell", { name: "Square metre", exact: true }).waitFor();

    const session = trackSession(page);
    await page.getByRole("button", { name: "Delete Piece" }).click();
    await page.getByRole("dialog").getByRole("button", { name: "Delete" }).click();
    const modal = page.getByTestId("where-used-modal");
    await modal.getByText("Unable to delete — references found").waitFor();
    // Block mode: there is no way to proceed.
    assert.equal(await modal.getByRole("button", { name: /Proceed anyway|Delete anyway/ }).count(), 0);
    assert.equal(await modal.getByRole("button", { name: "Close" }).count(), 1);
    await page.keyboard.press("Escape");
    await modal.waitFor({ state: "detached" });
    await units.getByRole("cell", { name: "Piece", exact: true }).waitFor();
    // And the stand-in still holds it.
    const stored = await serviceRequests(fx, context, session).post("records/product-unit/view", { type: "id", value: PIECE });
    assert.equal(stored.json.data?.name, "Piece");
    await context.close();
  });

  it("renames a make after confirming, and shows the new name in place", async () => {
    await fx.control("reset");
    const { context, page } = await openMasterPieces();
    await page.getByRole("button", { name: "Edit Tata Steel" }).click();
    await page.getByLabel("Manufacturer Name").fill("Tata Steel Ltd");
    await page.getByRole("button", { name: "Update", exact: true }).click();
    await page.getByText("Renaming \u201cTata Steel\u201d to \u201cTata Steel Ltd\u201d", { exact: false }).waitFor();
    await page.getByRole("button", { name: "Confirm Update" }).click();
    await page.getByText("Manufacturer updated.").waitFor();
    await page.getByRole("cell", { name: "Tata Steel Ltd", exact: true }).waitFor();
    await context.close();
  });
});
