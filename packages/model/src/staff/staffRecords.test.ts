import { z } from "zod";
import { clockTime } from "./attendance";
import { expensePaymentSchema } from "./expenses";
import { salaryRevisionSchema } from "./salary";
import { mapsConfigSchema, travelEntrySchema } from "./travel";

const ID = "64b7f0c2a1d3e4f5a6b7c8d9";
const DAY = "2025-04-01T12:00:00.000Z";

function issues(schema: z.ZodType, value: unknown): string[] {
  const result = schema.safeParse(value);
  return result.success ? [] : result.error.issues.map((issue) => `${issue.path.join(".")}: ${issue.message}`);
}

describe("staff records", () => {
  const stop = (name: string) => ({ locationName: name });
  const travel = {
    userId: ID,
    date: DAY,
    stops: [stop("Office"), stop("Client"), stop("Office")],
    distances: [4, 4],
    modeOfTransport: "own_vehicle",
    appliedPetrolRate: 3,
    calculatedCost: 24,
  };

  it("needs one distance fewer than stops, and two stops at least", () => {
    expect(issues(travelEntrySchema, travel)).toEqual([]);
    expect(issues(travelEntrySchema, { ...travel, distances: [4, 4, 4] })).toEqual(["distances: distances.length must equal stops.length - 1"]);
    expect(issues(travelEntrySchema, { ...travel, stops: [stop("Office")], distances: [] })).toContain("stops: At least 2 stops required");
    expect(travelEntrySchema.parse(travel).date).toEqual(new Date(DAY));
  });

  it("needs an attachment on a payment and a YYYY-MM month", () => {
    const payment = { userId: ID, amount: 100, date: DAY, attachments: ["f1"], paidBy: ID };
    expect(issues(expensePaymentSchema, payment)).toEqual([]);
    expect(issues(expensePaymentSchema, { ...payment, attachments: [] })).toEqual(["attachments: At least 1 attachment is required"]);
    expect(issues(expensePaymentSchema, { ...payment, forMonthYear: "2025-4" })).toEqual(["forMonthYear: forMonthYear must be YYYY-MM"]);
    expect(expensePaymentSchema.parse({ ...payment, forMonthYear: "2025-04" }).paymentType).toBe("balance");
  });

  it.each([
    [28, true],
    [29, false],
    [0, false],
    [1.5, false],
  ])("salary disbursement day %d", (disbursementDay, ok) => {
    const revision = { userId: ID, monthlySalary: 30000, disbursementDay, effectiveFrom: DAY, changedBy: ID };
    expect(salaryRevisionSchema.safeParse(revision).success).toBe(ok);
  });

  it("allows only the listed cache lifetimes for map distances", () => {
    expect(mapsConfigSchema.parse({}).cacheTtlDays).toBe(30);
    expect(mapsConfigSchema.safeParse({ cacheTtlDays: 90 }).success).toBe(true);
    expect(mapsConfigSchema.safeParse({ cacheTtlDays: 45 }).success).toBe(false);
  });

  it.each([
    ["00:00", true],
    ["23:59", true],
    ["24:00", false],
    ["9:30", false],
    ["12:60", false],
  ])("clock time %s", (text, ok) => {
    expect(issues(clockTime, text)).toEqual(ok ? [] : [": Time must be HH:mm (24-hour)"]);
  });
});
