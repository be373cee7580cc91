/** Chooses an entry of the sales order page's menu, inside its group's sub-menu when it has one. */
export async function chooseOrderMenuEntry(page, entry, group) {
  await page.getByRole("button", { name: "Order actions" }).click();
  const menu = page.getByRole("menu", { name: "Order actions" });
  if (!group) return menu.getByRole("menuitem", { name: new RegExp(`^${entry}`) }).click();
  await menu.getByRole("menuitem", { name: new RegExp(`^${group}`) }).click();
  await page.getByRole("menu").nth(1).getByRole("menuitem", { name: new RegExp(`^${entry}`) }).click();
}
