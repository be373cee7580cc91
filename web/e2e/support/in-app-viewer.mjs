/** A one-page PDF small enough to write inline, as a user's own document. */
export const TINY_PDF = Buffer.from(
  "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n" +
    "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n",
);

/** The in-app viewer is the desktop host's; marking the page so makes the viewer open in the page, as it does there. */
export const actAsDesktopHost = (page) => page.evaluate(() => Object.assign(window, { __VORNHAL_METADATA__: { e2e: true } }));

/** Waits for the in-app viewer to have drawn a PDF with its first page labelled as given, then closes it. */
export async function seePdfAndClose(page, firstPageLabel = /^Page 1 of \d+$/) {
  const viewer = page.getByTestId("pdf-view");
  await viewer.and(page.locator("[data-status=ready]")).waitFor();
  await viewer.getByLabel(firstPageLabel).waitFor();
  await page.keyboard.press("Escape");
  await viewer.waitFor({ state: "detached" });
}

/** Waits for the in-app viewer to have drawn a one-page PDF, then closes it. */
export const seeOnePagePdfAndClose = (page) => seePdfAndClose(page, "Page 1 of 1");
