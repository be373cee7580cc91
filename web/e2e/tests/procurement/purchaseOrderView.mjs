/** The address of one purchase order's view. */
export const viewPath = (id) => `/procurement/purchase-orders/view/${id}`;

export const orderInfo = (page) => page.getByRole("region", { name: "Purchase Order Info" });

/** Opens the order view's menu and one of its submenus. */
export async function openSubmenu(page, title) {
  await page.getByRole("button", { name: "Purchase order actions" }).click();
  await page.getByRole("menuitem", { name: new RegExp(`^${title}`) }).click();
}

/** Opens an item of the order view's menu under one of its submenus. */
export async function viewMenu(page, submenu, item) {
  await openSubmenu(page, submenu);
  await page.getByRole("menuitem", { name: new RegExp(`^${item}`) }).click();
}
