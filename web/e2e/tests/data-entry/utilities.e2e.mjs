import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openPdf } from "../../support/pdf.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

const openAs = (username, path) => openSignedInPage(fx, username, path);

const rowOf = (scope, name) => scope.getByRole("row").filter({ hasText: name });
const dialogTitled = (page, title) => page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: title, exact: true }) });

/** Opens a chosen-list select by its trigger text (unless still open), searches and picks one option. */
async function pickFromList(page, trigger, searchLabel, query, option) {
  if (!(await page.getByLabel(searchLabel).isVisible())) await page.getByRole("button", { name: trigger }).click();
  await page.getByLabel(searchLabel).fill(query);
  await page.getByRole("option", { name: option }).click();
}

async function openDataEntryGroup(page) {
  const sidebar = page.getByTestId("sidebar");
  await sidebar.waitFor();
  await sidebar.hover();
  await sidebar.getByTestId("sidebar-group").filter({ hasText: "Data Entry" }).hover();
  return sidebar;
}

/** Fills and sends the add form of a godown, a room or a rack. */
async function addPlace(page, { form, nameLabel, name, submit, toast }) {
  const dialog = dialogTitled(page, form);
  await dialog.getByLabel(nameLabel).fill(name);
  await dialog.getByRole("button", { name: submit }).click();
  await page.getByText(toast).first().waitFor();
  await dialog.waitFor({ state: "detached" });
}

describe("the Utilities page", () => {
  it("keeps units and makes a product head then uses, and a godown with a room and a rack that guard their delete", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openAs("admin", "/");
    const sidebar = await openDataEntryGroup(page);
    await sidebar.getByRole("link", { name: "Utilities", exact: true }).click();
    await page.waitForURL((url) => url.pathname === "/data-entry/utilities");

    // Manufacturers is the first tab.
    await page.getByRole("cell", { name: "Tata Steel", exact: true }).waitFor();
    await page.getByRole("button", { name: "Add Manufacturer" }).click();
    await dialogTitled(page, "Add Manufacturer").getByLabel("Manufacturer Name").fill("Crompton");
    await dialogTitled(page, "Add Manufacturer").getByRole("button", { name: "Add", exact: true }).click();
    await page.getByText("Manufacturer added successfully.").waitFor();

    await page.getByRole("tab", { name: "Product Units" }).click();
    await page.waitForURL((url) => url.search === "?tab=units");
    await page.getByRole("button", { name: "Add Unit" }).click();
    const unitForm = dialogTitled(page, "Add Unit");
    await unitForm.getByLabel("Display Name").fill("Coil");
    await unitForm.getByLabel("Shortform").fill("coil");
    await unitForm.getByRole("button", { name: "Add Unit" }).click();
    await page.getByText("Unit added successfully!").waitFor();

    await page.goto(fx.url + "/data-entry/products");
    await page.getByRole("cell", { name: "MS Pipes", exact: true }).waitFor();
    await page.getByRole("button", { name: "Add Product Head" }).click();
    await page.getByLabel("Product Head Name").fill("Cables");
    await page.getByLabel("Default HSN Code").fill("8544");
    await page.getByLabel("Default Tax Rate").selectOption("18");
    await page.getByRole("tab", { name: "Units & Makes" }).click();
    await pickFromList(page, "Search and select units...", "Search units...", "Coi", "Coil (coil)");
    await page.getByRole("heading", { name: "Add Product Head" }).click();
    await pickFromList(page, "Search makes...", "Search makes...", "Cromp", "Crompton");
    await page.getByRole("heading", { name: "Add Product Head" }).click();
    await page.getByRole("button", { name: "+ Add Product Head" }).click();
    await page.getByText("Product head added successfully!").waitFor();
    await page.getByRole("cell", { name: "Cables", exact: true }).waitFor();

    await page.goto(fx.url + "/data-entry/utilities?tab=warehouses");
    const godowns = page.locator("#godown-table, [data-table-id='godown-table']");
    await rowOf(godowns, "Bhiwandi Main Godown").getByText("2 rooms · 4 racks").waitFor();
    await page.getByRole("button", { name: "Add Godown" }).click();
    await addPlace(page, { form: "Add Godown", nameLabel: "Name", name: "  Pune Depot ", submit: "Create Godown", toast: "Godown created successfully" });
    await rowOf(godowns, "Pune Depot").getByText("0 rooms · 0 racks").waitFor();

    await rowOf(godowns, "Pune Depot").getByRole("button", { name: "Manage Rooms of Pune Depot" }).click();
    await page.getByRole("heading", { name: /^Rooms in Pune Depot/ }).waitFor();
    await page.getByText("No rooms yet. Add one to get started.").waitFor();
    await page.getByRole("button", { name: "Add Room" }).click();
    await dialogTitled(page, "Add Room").getByText("In: Pune Depot").waitFor();
    await addPlace(page, { form: "Add Room", nameLabel: "Room Name", name: "Bay 1", submit: "Create Room", toast: "Room created successfully" });
    const rooms = page.locator("[id^='room-table-'], [data-table-id^='room-table-']");
    await rowOf(rooms, "Bay 1").getByRole("button", { name: "Manage Racks (0)" }).click();

    await page.getByRole("heading", { name: /^Racks in Bay 1/ }).waitFor();
    await page.getByRole("button", { name: "Add Rack" }).click();
    await addPlace(page, { form: "Add Rack", nameLabel: "Rack Name", name: "R-01", submit: "Create Rack", toast: "Rack created successfully" });
    await page.getByRole("cell", { name: "R-01", exact: true }).waitFor();
    await page.keyboard.press("Escape");
    await page.getByRole("heading", { name: /^Racks in Bay 1/ }).waitFor({ state: "detached" });
    await rowOf(rooms, "Bay 1").getByRole("button", { name: "Manage Racks (1)" }).waitFor();

    await rowOf(rooms, "Bay 1").getByRole("button", { name: "Generate QR for Bay 1" }).click();
    const labels = dialogTitled(page, "Generate QR Code");
    await labels.getByText("Room: Bay 1", { exact: true }).waitFor();
    // Without a save picker the sheet ends as a browser download.
    await page.evaluate(() => {
      window.showSaveFilePicker = undefined;
    });
    const [sheet] = await Promise.all([page.waitForEvent("download"), labels.getByRole("button", { name: "PDF", exact: true }).click()]);
    assert.equal(sheet.suggestedFilename(), "room-Bay 1-qr.pdf");
    const pdf = await openPdf(await readFile(await sheet.path()));
    assert.equal(pdf.numPages, 1);
    await page.keyboard.press("Escape");
    await labels.waitFor({ state: "detached" });

    await page.getByRole("button", { name: "Back" }).click();
    await rowOf(godowns, "Pune Depot").getByText("1 room · 1 rack").waitFor();

    await rowOf(godowns, "Pune Depot").getByRole("button", { name: "Delete Pune Depot" }).click();
    const confirm = dialogTitled(page, 'Delete "Pune Depot"?');
    await confirm.getByText("Deletion will fail if the godown contains rooms or is referenced by historical stock movements.").waitFor();
    const [refusal] = await Promise.all([
      page.waitForResponse((response) => response.url().endsWith("/warehouse/godown/delete")),
      confirm.getByRole("button", { name: "Delete", exact: true }).click(),
    ]);
    assert.equal(refusal.status(), 409);
    assert.equal((await refusal.json()).code, "GODOWN_HAS_ROOMS");
    await page.getByText("This godown still has 1 room. Delete them first.").waitFor();
    await rowOf(godowns, "Pune Depot").waitFor();
    assert.deepEqual(errors, []);
    await context.close();
  });

  it("is not offered to the sales user, whose godown writes the stand-in refuses", async () => {
    await fx.control("reset");
    const { context, page, requests } = await openAs("sales", "/");
    const sidebar = await openDataEntryGroup(page);
    await sidebar.getByRole("link", { name: "Customers", exact: true }).waitFor();
    assert.equal(await sidebar.getByRole("link", { name: "Utilities", exact: true }).count(), 0);
    // Reached by its address, the page says there is nothing here and takes its loader down.
    await page.goto(fx.url + "/data-entry/utilities?tab=units");
    await page.getByText("You don't have access to any utilities.").waitFor();
    await page.getByTestId("loader-overlay").and(page.locator("[data-visible=false]")).waitFor();

    const refused = await requests.post("records/warehouse/godown/add", { name: "Sneaky Godown", description: "" });
    assert.equal(refused.status, 403);
    assert.equal(refused.json.success, false);
    await context.close();
  });
});
