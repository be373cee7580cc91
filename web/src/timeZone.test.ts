import { describe, expect, it } from "vitest";

describe("the unit tests' time zone", () => {
  it("is the firms' zone, east of UTC, so local and UTC days differ around midnight", () => {
    // ICU may report the zone by its older name.
    expect(["Asia/Kolkata", "Asia/Calcutta"]).toContain(Intl.DateTimeFormat().resolvedOptions().timeZone);
    expect(new Date(2025, 0, 1).getTimezoneOffset()).toBe(-330);
    // 00:30 local on 1 January is still 31 December in UTC.
    const justAfterMidnight = new Date(2025, 0, 1, 0, 30);
    expect([justAfterMidnight.getDate(), justAfterMidnight.getUTCDate()]).toEqual([1, 31]);
  });
});
