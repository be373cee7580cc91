import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { fixturePagePerFile } from "../shared/fixtureBuild.mjs";

const fx = standInAndBrowserPerFile();

const openFixturePage = fixturePagePerFile(fx, {
  // Resolved from the shared fixtures folder.
  fixtureFile: "../../sales/fixtures/DraftsFixturePage.tsx",
  pageModule: "@/pages/enquiry/follow-up/CustomerFollowUpPage",
  route: "/enquiry/follow-up",
  ready: (page) => page.getByRole("button", { name: "Open drafts" }).waitFor(),
});

// The seed holds 21 drafts, so the second page holds the last one (of Coastal Agro Industries) alone.
const FIRST_DRAFT = "65a1c0de00000000000d0001";

async function openDrafts(page) {
  await page.getByRole("button", { name: "Open drafts" }).click();
  const modal = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Enquiry Drafts" }) });
  await modal.getByRole("button", { name: "Continue" }).first().waitFor();
  return modal;
}

describe("enquiry drafts", () => {
  it("deletes the only draft of the last page and lands on the page before, not on an empty list", async () => {
    await fx.control("reset");
    const { context, page } = await openFixturePage();
    try {
      const modal = await openDrafts(page);
      assert.equal(await modal.getByRole("button", { name: "Continue" }).count(), 20);
      await modal.getByRole("navigation", { name: "Pagination" }).getByRole("button", { name: "2" }).click();
      await modal.getByRole("button", { name: "Continue" }).first().waitFor();
      await page.waitForFunction(() => document.querySelectorAll('[role="dialog"] button[aria-label="Delete draft"]').length === 1);

      await modal.getByRole("button", { name: "Delete draft" }).click();
      await page.getByText("Are you sure you want to delete this draft for Coastal Agro Industries? This cannot be undone.").waitFor();
      await page.getByRole("button", { name: "Delete", exact: true }).click();
      await page.getByText("Draft deleted").first().waitFor();

      await page.waitForFunction(() => document.querySelectorAll('[role="dialog"] button[aria-label="Delete draft"]').length === 20);
      assert.equal(await modal.getByText("No drafts saved yet").count(), 0);
      assert.equal(await modal.getByRole("navigation", { name: "Pagination" }).count(), 0);
    } finally {
      await context.close();
    }
  });

  it("shows a line's product card from the service and opens the head's editor from it", async () => {
    await fx.control("reset");
    const { context, page } = await openFixturePage();
    try {
      await page.getByRole("button", { name: "Product details" }).hover();
      const card = page.getByRole("dialog", { name: "Product details" });
      await card.getByText("MS Pipes").waitFor();
      await card.getByText("Enquired by mail: regular.").waitFor();
      await card.getByText("Tata Steel").waitFor();
      await card.getByText("7306").waitFor();
      // Pressed in place: a pointer travelling from the line's button to the card while it still
      // animates in could leave both and let the card close under a slow machine.
      await card.getByRole("button", { name: "Edit product head" }).dispatchEvent("click");
      await page.getByRole("heading", { name: /^Edit Product Head: / }).waitFor();
    } finally {
      await context.close();
    }
  });

  it("continues a draft at its own address", async () => {
    await fx.control("reset");
    const { context, page } = await openFixturePage();
    try {
      const modal = await openDrafts(page);
      await modal.getByRole("button", { name: "Continue" }).first().click();
      await page.waitForURL((url) => url.pathname === `/enquiry/draft/continue/${FIRST_DRAFT}`);
      await modal.waitFor({ state: "detached" });
    } finally {
      await context.close();
    }
  });
});
