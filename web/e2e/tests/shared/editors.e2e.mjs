import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { fixturePagePerFile } from "./fixtureBuild.mjs";

const fx = standInAndBrowserPerFile();

// A 2 × 2 red PNG.
const PNG = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEElEQVR4nGP4z8AARAwQCgAf7gP9i18U1AAAAABJRU5ErkJggg==",
  "base64",
);

const openFixturePage = fixturePagePerFile(fx, {
  fixtureFile: "EditorsFixturePage.tsx",
  ready: (page) => page.getByRole("button", { name: "Save to head" }).waitFor(),
});

const editorArea = (page) => page.locator(".vx-rte-pro [contenteditable='true']");
const shownHtml = (page) => page.getByLabel("HTML").textContent();

async function selectBack(page, characters) {
  for (let i = 0; i < characters; i += 1) await page.keyboard.press("Shift+ArrowLeft");
}

describe("the Pro editor against the service", () => {
  it("saves formatted text, a link and a picture as a head's description and loads the same HTML back", async () => {
    await fx.control("reset");
    const { context, page } = await openFixturePage();
    const toolbar = page.getByRole("toolbar", { name: "Formatting" });

    await editorArea(page).click();
    await toolbar.getByRole("button", { name: "Bold" }).click();
    await page.keyboard.type("Strong");
    await toolbar.getByRole("button", { name: "Bold" }).click();
    await page.keyboard.type(" red");
    await selectBack(page, 3);
    await toolbar.getByRole("button", { name: "Text color" }).click();
    await page.getByRole("button", { name: "#ff0000" }).click();
    await page.getByRole("button", { name: "Apply" }).click();

    await page.keyboard.press("End");
    await page.keyboard.type(" site");
    await selectBack(page, 4);
    await toolbar.getByRole("button", { name: "Insert link" }).click();
    const linkDialog = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Insert link" }) });
    await linkDialog.getByLabel("URL").fill("javascript:alert(1)");
    await page.keyboard.press("Enter");
    await linkDialog.getByRole("alert").waitFor();
    await linkDialog.getByLabel("URL").fill("https://example.com/catalogue");
    await page.keyboard.press("Enter");
    await linkDialog.waitFor({ state: "detached" });

    await editorArea(page).click();
    await page.keyboard.press("Control+End");
    const chooser = page.waitForEvent("filechooser");
    await toolbar.getByRole("button", { name: "Insert image" }).click();
    await (await chooser).setFiles({ name: "red-dot.png", mimeType: "image/png", buffer: PNG });
    await editorArea(page).locator("img[alt='red-dot']").waitFor();

    await page.getByRole("button", { name: "Save to head" }).click();
    await page.getByRole("status").getByText("Saved").waitFor();
    const saved = await shownHtml(page);
    assert.match(saved, /<strong[^>]*>Strong<\/strong>/);
    assert.match(saved, /<span[^>]*style="[^"]*color: (#ff0000|rgb\(255, 0, 0\))[^"]*"[^>]*>red ?<\/span>/, "the colour covers the word (a blank typed right after it may take the colour too)");
    assert.match(saved, /<a href="https:\/\/example.com\/catalogue"[^>]*>.*site.*<\/a>/);
    assert.match(saved, /<img src="data:image\/jpeg;base64,[^"]+" alt="red-dot"/);

    await page.reload();
    await page.getByRole("button", { name: "Load from head" }).click();
    await page.getByRole("status").getByText("Loaded").waitFor();
    assert.equal(await shownHtml(page), saved);
    await editorArea(page).locator("a[href='https://example.com/catalogue']").waitFor();
    await context.close();
  });

  it("drops javascript links whether loaded or pasted, and edits and removes a link", async () => {
    const { context, page } = await openFixturePage();
    await page.getByLabel("Source").fill('<p>Go <a href="javascript:alert(document.cookie)">here</a> <a href="https://ok.example/">ok</a></p>');
    await page.getByRole("button", { name: "Load text" }).click();
    await page.getByLabel("HTML").getByText(/here/).waitFor();
    const loaded = await shownHtml(page);
    assert.doesNotMatch(loaded, /javascript/i);
    assert.match(loaded, /href="https:\/\/ok.example\/"/);

    // A caret inside a link edits the whole link, keeping its text; Remove takes the link away.
    const toolbar = page.getByRole("toolbar", { name: "Formatting" });
    await editorArea(page).getByText("ok", { exact: true }).click();
    await toolbar.getByRole("button", { name: "Edit / remove link" }).click();
    const editDialog = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Edit link" }) });
    assert.equal(await editDialog.getByLabel("Text").inputValue(), "ok");
    await editDialog.getByLabel("URL").fill("https://ok.example/new");
    await editDialog.getByRole("button", { name: "Update" }).click();
    await editorArea(page).locator("a[href='https://ok.example/new']").getByText("ok", { exact: true }).waitFor();
    await editorArea(page).getByText("ok", { exact: true }).click();
    await toolbar.getByRole("button", { name: "Edit / remove link" }).click();
    await editDialog.getByRole("button", { name: "Remove" }).click();
    await editorArea(page).locator("a").waitFor({ state: "detached" });
    await page.getByRole("button", { name: "Show HTML" }).click();
    assert.match(await shownHtml(page), /ok/);
    assert.doesNotMatch(await shownHtml(page), /<a /);

    await editorArea(page).click();
    await page.keyboard.press("Control+End");
    await editorArea(page).evaluate((element) => {
      const data = new DataTransfer();
      data.setData("text/html", '<p>pasted <a href="javascript:alert(2)">trap</a></p>');
      data.setData("text/plain", "pasted trap");
      element.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
    });
    await editorArea(page).getByText("trap").waitFor();
    assert.equal(await editorArea(page).locator("a[href^='javascript' i]").count(), 0);
    await page.getByRole("button", { name: "Show HTML" }).click();
    const html = await shownHtml(page);
    assert.match(html, /trap/);
    assert.doesNotMatch(html, /javascript/i);
    await context.close();
  });

  it("moves, resizes, aligns, describes and deletes a picture, and refuses a file that is not one", async () => {
    const { context, page } = await openFixturePage();
    const dataUrl = `data:image/png;base64,${PNG.toString("base64")}`;
    await page.getByLabel("Source").fill(`<p>Intro</p><img src="${dataUrl}" alt="dot" width="200" height="200"><p>Second line</p>`);
    await page.getByRole("button", { name: "Load text" }).click();
    const image = editorArea(page).locator("img[alt='dot']");
    await image.click();

    // Dragged to the end of the second line, the picture moves there rather than being copied.
    const target = editorArea(page).getByText("Second line");
    const lineBox = await target.boundingBox();
    await image.dragTo(target, { targetPosition: { x: lineBox.width - 1, y: lineBox.height / 2 } });
    await page.getByRole("button", { name: "Show HTML" }).click();
    assert.match(await shownHtml(page), /Intro.*<\/p><p[^>]*>.*Second line.*<\/p><img [^>]*alt="dot"[^>]*>$/);
    // One picture in the text; the editor's caret helpers beside it are images without a role.
    assert.equal(await editorArea(page).getByRole("img").count(), 1);
    await image.click();

    const handle = page.locator("[data-corner='se']");
    const box = await handle.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x - 600, box.y + 5, { steps: 5 });
    await page.getByText("40 × 40").waitFor();
    await page.mouse.up();
    await page.getByRole("toolbar", { name: "Image" }).getByRole("button", { name: "Float left" }).click();
    await page.getByRole("button", { name: "Alt text" }).click();
    await page.getByRole("heading", { name: "Image alt text" }).waitFor();
    await page.getByLabel("Alternative text").fill("  Company logo  ");
    await page.keyboard.press("Enter");
    await page.getByRole("heading", { name: "Image alt text" }).waitFor({ state: "detached" });

    await page.getByRole("button", { name: "Show HTML" }).click();
    const html = await shownHtml(page);
    assert.match(html, /<img [^>]*alt="Company logo" width="40" height="40" style="float:left;margin:0 12px 8px 0;max-width:100%;">/);

    await editorArea(page).getByRole("img").click();
    await page.keyboard.press("Delete");
    await editorArea(page).getByRole("img").waitFor({ state: "detached" });

    const chooser = page.waitForEvent("filechooser");
    await page.getByRole("toolbar", { name: "Formatting" }).getByRole("button", { name: "Insert image" }).click();
    await (await chooser).setFiles({ name: "notes.txt", mimeType: "text/plain", buffer: Buffer.from("hello") });
    await page.getByText("Not an image file").waitFor();
    assert.equal(await editorArea(page).getByRole("img").count(), 0);
    await context.close();
  });
});
