import type { z } from "zod";

/**
 * What the model's schema for a figure refuses in a typed number, as "<label>: <message>", so a
 * form holds a quantity, amount or date to the same bounds as the service. A value that is not
 * a number yet gives nothing: the form's own rules name a missing figure.
 */
export function figureProblem(schema: z.ZodType, value: unknown, label: string): string | null {
  if (typeof value !== "number" || Number.isNaN(value)) return null;
  const result = schema.safeParse(value);
  return result.success ? null : `${label}: ${result.error.issues[0]?.message ?? "Invalid value"}`;
}

/** The first of `values` the schema refuses, said as `figureProblem` says it; null when it takes them all. */
export const firstFigureProblem = (schema: z.ZodType, values: readonly unknown[], label: string): string | null =>
  values.map((value) => figureProblem(schema, value, label)).find((problem) => problem !== null) ?? null;
