import { within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";

/** The day input named `label` under `container`: the group that holds its parts. */
export const dayInputNamed = (container: HTMLElement, label: string) => within(container).getByRole("group", { name: label });

/**
 * Types a day into a day input as a user does: focus its first part, then the digits of each
 * part in the order shown ("05/03/2025" or "05/03/2025 09:30"), then leave it; "" clears every part.
 */
export async function typeDay(field: HTMLElement, text: string) {
  const user = userEvent.setup();
  const parts = within(field).getAllByRole("spinbutton");
  if (text === "") {
    // From the last part back: Backspace empties a part, then steps to the one before.
    await user.click(parts.at(-1)!);
    await user.keyboard("{Backspace}".repeat(5 * parts.length));
    return;
  }
  await user.click(parts[0]!);
  await user.keyboard(text.replace(/\D/g, ""));
  await user.tab();
}

/** What a day input shows, part by part, e.g. "18/12/2026". */
export const shownDay = (field: HTMLElement) => (field.textContent ?? "").replace(/[\u2066-\u2069\u200e\u200f]/g, "").trim();

/** How a day input shows a "YYYY-MM-DD" day ("DD/MM/YYYY") or a "YYYY-MM-DDTHH:mm" time ("DD/MM/YYYY, HH:mm"). */
export function asShown(text: string) {
  const [day = "", clock] = text.split("T");
  const shown = day.split("-").reverse().join("/");
  return clock ? `${shown}, ${clock}` : shown;
}
