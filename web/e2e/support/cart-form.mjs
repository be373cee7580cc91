/** Steps of the add-to-cart form that the procurement walks share. */

/** Opens a picker by its button and chooses an option by its exact name. */
export async function pick(page, name, option) {
  await page.getByRole("button", { name }).click();
  await page.getByRole("option", { name: option, exact: true }).click();
}

/** Ticks a supplier of one contact: the tick shows once its contact is read. */
export async function tick(page, supplier) {
  await page.getByRole("checkbox", { name: `Tick ${supplier}` }).click();
  await page.waitForFunction((name) => document.querySelector(`input[aria-label="Tick ${name}"]`)?.checked === true, supplier);
}
