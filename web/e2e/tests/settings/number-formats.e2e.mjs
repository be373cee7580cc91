import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { serviceRequests } from "../../support/service-requests.mjs";
import { trackSession } from "../../support/sign-in.mjs";
import { fixturePagePerFile } from "../shared/fixtureBuild.mjs";

const fx = standInAndBrowserPerFile();
const openSettings = fixturePagePerFile(fx, {
  fixtureFile: "../../settings/fixtures/NumberFormatsFixturePage.tsx",
  pageModule: "@/pages/settings/SettingsPage",
  route: "/settings",
  ready: (page) => page.getByRole("button", { name: "Open Quotation Number" }).waitFor(),
});

const QUOTATION = "records/quotation-number-config";

/** Opens the quotation editor and waits until its configuration has loaded. */
async function openQuotationEditor(page) {
  await page.getByRole("button", { name: "Open Quotation Number" }).click();
  const editor = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Quotation Number" }) });
  await editor.getByText("Preview (next fresh send)").waitFor();
  return editor;
}

describe("quotation number editor", () => {
  it("saves a financial-year format with slashes, keeps it, and resets the counter after confirming", async () => {
    await fx.control("reset");
    const { context, page } = await openSettings();
    let editor = await openQuotationEditor(page);
    const preview = editor.getByTestId("number-preview");
    // The seed's counter stands at its last numbered quotation, 10234.
    assert.match(await preview.textContent(), /^\d{4}-10235-R01$/);

    await editor.getByLabel("Prefix").selectOption("FY-YY-YY");
    await editor.getByLabel("Joiner").selectOption("/");
    // The financial year of today's date, whatever it is: April starts a new one.
    const today = new Date();
    const start = today.getMonth() >= 3 ? today.getFullYear() : today.getFullYear() - 1;
    const two = (year) => String(year % 100).padStart(2, "0");
    assert.equal(await preview.textContent(), `FY-${two(start)}-${two(start + 1)}/10235/R01`);

    await editor.getByRole("button", { name: "Save format" }).click();
    await page.getByText("Quotation number format saved").waitFor();
    await editor.waitFor({ state: "detached" });

    editor = await openQuotationEditor(page);
    assert.equal(await editor.getByLabel("Prefix").inputValue(), "FY-YY-YY");
    assert.equal(await editor.getByLabel("Joiner").inputValue(), "/");

    await editor.getByRole("tab", { name: "Reset Numbering" }).click();
    await editor.getByLabel("Reset counter to").fill("41");
    await editor.getByText("Next fresh quotation will use base 42.").waitFor();
    await editor.getByRole("button", { name: "Reset counter" }).click();
    const confirm = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Reset quotation counter?" }) });
    await confirm.getByText(/Next fresh quotation will consume the base number 42\./).waitFor();
    await confirm.getByRole("button", { name: "Reset counter" }).click();
    await page.getByText("Counter set to 41").waitFor();
    assert.equal(await editor.getByTestId("current-counter").textContent(), "41");

    await editor.getByRole("tab", { name: "Format" }).click();
    assert.match(await editor.getByTestId("number-preview").textContent(), /\/00042\/R01$/);
    await context.close();
  });

  it("refuses the sales user's format save and counter reset, and the enquiry operations outside their rights", async () => {
    await fx.control("reset");
    const { context, page } = await openSettings("sales");
    const session = trackSession(page);
    const editor = await openQuotationEditor(page);
    await editor.getByLabel("Joiner").selectOption("");
    await editor.getByRole("button", { name: "Save format" }).click();
    await editor.getByRole("alert").getByText("You do not have permission to do this.").waitFor();

    const { post } = serviceRequests(fx, context, session);
    assert.equal((await post(`${QUOTATION}/update-format`, { format: { prefix: "YY", numberPadding: 3, suffix: "none", joiner: "", textSuffix: "" } })).status, 403);
    assert.equal((await post(`${QUOTATION}/reset-counter`, { value: 5 })).status, 403);
    const { json: stored } = await post(`${QUOTATION}/get`, {});
    assert.deepEqual([stored.data.format.joiner, stored.data.counter], ["-", 10234]);
    // A submitted enquiry of the demo firm: marking it lost and deleting it need rights sales lacks.
    const submittedEnquiry = "65a1c0de0000000000000e02";
    assert.equal((await post("records/enquiry/mark-lost", { _id: submittedEnquiry })).status, 403);
    assert.equal((await post("records/enquiry/delete", { _id: submittedEnquiry })).status, 403);
    await context.close();
  });
});
