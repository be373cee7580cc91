/** Chooses `entry` in the group `group` of the enquiry details page's menu. */
export async function chooseEnquiryMenuEntry(page, group, entry) {
  await page.getByRole("button", { name: "Enquiry actions" }).click();
  await page.getByRole("menu", { name: "Enquiry actions" }).getByRole("menuitem", { name: new RegExp(`^${group}`) }).click();
  await page.getByRole("menu").nth(1).getByRole("menuitem", { name: new RegExp(`^${entry}`) }).click();
}
