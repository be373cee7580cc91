// The shared day input: a group of parts (day, month, year and, for a time, hour and minute),
// named by the field's label, typed part by part as a user does.

/** The day input named `name` within `scope`. */
export const dayInput = (scope, name) => scope.getByRole("group", { name, exact: true });

/**
 * Focuses the first part of `field` and types the digits of `text` ("10/12/2026" or
 * "19/12/2026 10:30"); each part moves on to the next once it is full.
 */
export async function typeDay(field, text) {
  await field.getByRole("spinbutton").first().click();
  await field.page().keyboard.type(text.replace(/\D/g, ""));
}

/** What `field` shows, e.g. "18/12/2026", without the direction marks around its parts. */
export const shownDay = async (field) => ((await field.textContent()) ?? "").replace(/[\u2066-\u2069\u200e\u200f]/g, "").trim();
