/** Opens the picker called `name` inside `scope` and chooses `option`. */
export async function pick(scope, page, name, option) {
  await scope.getByRole("button", { name }).click();
  await page.getByRole("option", { name: option, exact: true }).click();
}

/** The card of line `number` of the enquiry form. */
export const lineCard = (page, number) => page.getByRole("article", { name: `Product ${number}`, exact: true });

/** Fills the enquiry's header for the seeded customer Aarav Engineering Works, asked by mail; returns the header. */
export async function fillAaravHeader(page) {
  const header = page.getByRole("region", { name: "Enquiry details" });
  await pick(header, page, /^Customer Name/, "Aarav Engineering Works");
  await pick(header, page, "Contact Person Name", /Vikram Joshi/);
  await header.getByLabel("Mode of Enquiry").selectOption("Mail");
  return header;
}

/** Fills one line: head, code (its single unit fills itself), quantity, and price and discount when given. */
export async function fillLine(page, number, { head, code, quantity, price, discount }) {
  const card = lineCard(page, number);
  await pick(card, page, "Product Category", head);
  await pick(card, page, "Product Code", code);
  await card.getByLabel("Product Quantity").fill(String(quantity));
  if (price !== undefined) await card.getByLabel("Unit Price").fill(String(price));
  if (discount !== undefined) await card.getByLabel("Discount (%)").fill(String(discount));
  return card;
}
