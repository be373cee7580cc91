import { closingDateError } from "./closingDate";

describe("closing date", () => {
  const now = Date.UTC(2026, 3, 1);
  it.each([
    [undefined, "Pick a date"],
    [now - 1, "Closing date must be in the future."],
    [now + 86_400_000, undefined],
    [9e15, "Closing date: Must be a date from 1 Jan 1900 to 31 Dec 9999"],
  ])("%s gives %s", (value, error) => {
    expect(closingDateError(value, now, "Pick a date")).toBe(error);
  });
});
