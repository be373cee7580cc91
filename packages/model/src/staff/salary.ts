import { z } from "zod";
import { dateValue, longText, moneyAmount } from "../common";
import { objectId } from "../objectId";

export const salaryRevisionReasons = ["Joining", "Annual Hike", "Promotion", "Correction", "Termination", "Other"] as const;

export const salaryRevisionSchema = z.object({
  userId: objectId,
  monthlySalary: moneyAmount.min(0),
  disbursementDay: z.number().int().min(1).max(28),
  effectiveFrom: dateValue,
  reason: z.enum(salaryRevisionReasons).default("Other"),
  leaveAllowances: z.array(z.object({ leaveTypeId: objectId, allowedPerMonth: z.number().int().min(0) })).default(() => []),
  note: longText().optional(),
  changedBy: objectId,
});
export type SalaryRevision = z.infer<typeof salaryRevisionSchema>;
