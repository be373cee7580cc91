import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

const openAs = (username, path) => openSignedInPage(fx, username, path);

const rowOf = (page, name) => page.getByRole("row").filter({ has: page.getByRole("cell", { name, exact: true }) });
const dialogTitled = (page, title) => page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: title, exact: true }) });
const loaderGone = (page) => page.getByTestId("loader-overlay").and(page.locator("[data-visible=false]")).waitFor();

describe("customers and suppliers", () => {
  it("adds a customer over its three tabs and a contact person, and both are still there after a reload", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openAs("admin", "/data-entry/customers");
    await rowOf(page, "Aarav Engineering Works").waitFor();

    await page.getByRole("button", { name: "Add Customer" }).click();
    const form = dialogTitled(page, "Add Customer");
    await form.getByLabel("Customer Name").fill("Konkan Valves");
    await form.getByLabel("City").fill("Panaji");
    await form.getByRole("button", { name: "State / UT" }).click();
    await page.getByRole("textbox", { name: /^Search select state or ut/ }).fill("Go");
    await page.getByRole("option", { name: "Goa", exact: true }).click();
    await form.getByLabel("Postal Code").fill("403001");
    await form.getByRole("tab", { name: "Business & Tax" }).click();
    await form.getByLabel("GST Number").fill("30AAACK1234K1Z2");
    await form.getByRole("tab", { name: "Customizations" }).click();
    // The firm's default terms (stored as plain text) fill the compact editor; a line is typed under them.
    const terms = form.locator("[contenteditable=true]");
    await terms.getByText("Payment: 30 days from invoice.").waitFor();
    await terms.click();
    await page.keyboard.press("Control+End");
    await page.keyboard.press("Enter");
    await page.keyboard.type("Freight to Goa at actuals.");
    await form.getByLabel("Default Invoice Terms").fill("Payment within 45 days.");
    await form.getByRole("button", { name: "Add Customer" }).click();
    await page.getByText("Customer added successfully").waitFor();
    await form.waitFor({ state: "detached" });

    await rowOf(page, "Konkan Valves").getByRole("button", { name: "Update Contacts" }).click();
    await page.waitForURL(/\/data-entry\/customers\/contact-person\/[0-9a-f]{24}$/);
    await page.getByText("Customer Name: Konkan Valves").waitFor();
    await page.getByText("No Contact Persons yet. Add one to get started.").waitFor();
    await page.getByRole("button", { name: "+ Add Contact Person" }).click();
    const person = dialogTitled(page, "Add Contact Person");
    await person.getByLabel("Salutation").selectOption("Ms.");
    await person.getByLabel("First Name").fill("Meera");
    await person.getByLabel("Last Name").fill("Naik");
    await person.getByLabel("Email", { exact: true }).fill("meera@konkanvalves.example");
    await person.getByLabel("Phone Number", { exact: true }).pressSequentially("98765 43210");
    assert.equal(await person.getByLabel("Phone Number", { exact: true }).inputValue(), "9876 5432 10");
    await person.getByLabel("Post / Job Title").fill("Buyer");
    await person.getByRole("button", { name: "+ Add Contact Person" }).click();
    await page.getByText("Contact person added successfully!").waitFor();

    await page.reload();
    const saved = rowOf(page, "Ms. Meera Naik");
    await saved.getByRole("cell", { name: "9876543210", exact: true }).waitFor();
    await saved.getByRole("cell", { name: "Buyer", exact: true }).waitFor();

    await page.goto(fx.url + "/data-entry/customers");
    await rowOf(page, "Konkan Valves").getByRole("button", { name: "Edit" }).click();
    const edit = dialogTitled(page, "Edit Customer");
    await loaderGone(page);
    assert.equal(await edit.getByLabel("City").inputValue(), "Panaji");
    await edit.getByRole("button", { name: "State / UT" }).getByText("Goa", { exact: true }).waitFor();
    await edit.getByRole("tab", { name: "Customizations" }).click();
    const kept = edit.locator("[contenteditable=true]");
    await kept.getByText("Freight to Goa at actuals.").waitFor();
    await kept.getByText("Prices are ex-works, taxes extra.").waitFor();
    assert.equal(await edit.getByLabel("Default Invoice Terms").inputValue(), "Payment within 45 days.");
    assert.deepEqual(errors, []);
    await context.close();
  });

  it("adds a make to a supplier through the multi-select, and the make is kept", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openAs("admin", "/data-entry/suppliers");
    const openMakes = async () => {
      await rowOf(page, "Eastern Pump House").getByRole("button", { name: "Edit" }).click();
      const form = dialogTitled(page, "Edit Supplier");
      await form.getByLabel("Supplier Name").waitFor();
      await form.getByRole("tab", { name: "Makes & Categories" }).click();
      return form;
    };

    let form = await openMakes();
    await form.getByRole("cell", { name: "Kirloskar", exact: true }).waitFor();
    await form.getByRole("button", { name: "Search makes..." }).click();
    await form.getByRole("textbox", { name: "Search makes..." }).fill("sup");
    // Only makes not chosen yet are offered.
    await form.getByRole("option", { name: "Supreme", exact: true }).waitFor();
    assert.equal(await form.getByRole("option", { name: "Kirloskar" }).count(), 0);
    await form.getByRole("option", { name: "Supreme", exact: true }).click();
    await form.getByRole("cell", { name: "Supreme", exact: true }).waitFor();
    await form.getByRole("button", { name: "Update Supplier" }).click();
    await page.getByText("Supplier updated successfully").waitFor();
    await form.waitFor({ state: "detached" });

    form = await openMakes();
    await form.getByRole("cell", { name: "Supreme", exact: true }).waitFor();
    await form.getByRole("cell", { name: "Kirloskar", exact: true }).waitFor();
    assert.deepEqual(errors, []);
    await context.close();
  });

  it("shows the sales user only what the role grants, and the service refuses the rest", async () => {
    await fx.control("reset");
    const { context, page, requests } = await openAs("sales", "/data-entry/customers");
    await rowOf(page, "Aarav Engineering Works").waitFor();
    // The role may add customers and contact persons, but neither edit nor delete them.
    await page.getByRole("button", { name: "Add Customer" }).waitFor();
    const row = rowOf(page, "Aarav Engineering Works");
    assert.equal(await row.getByRole("button", { name: "Edit" }).count(), 0);
    assert.equal(await row.getByRole("button", { name: "Delete" }).count(), 0);
    await row.getByRole("button", { name: "Update Contacts" }).waitFor();

    const sidebar = page.getByTestId("sidebar");
    await sidebar.hover();
    await sidebar.getByTestId("sidebar-group").filter({ hasText: "Data Entry" }).hover();
    await sidebar.getByRole("link", { name: "Customers", exact: true }).waitFor();
    assert.equal(await sidebar.getByRole("link", { name: "Suppliers", exact: true }).count(), 0);

    const refused = await requests.post("records/supplier/add", { name: "Sneaky Supplies", gstNumber: "27AAACS0000S1Z1", makes: [], productCategory: [] });
    assert.equal(refused.status, 403);
    assert.equal(refused.json.success, false);
    await context.close();
  });
});
