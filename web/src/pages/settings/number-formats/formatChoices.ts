import { datePatterns, datePrefix, type NumberJoiner, type RevisionStyle } from "@vornhal/model/numbering";
import type { Choice } from "@/shared/forms";

/** The date patterns in their list order, each with an example from today. */
export function prefixChoices(today: Date = new Date()): Choice[] {
  return datePatterns.map((pattern) => {
    if (pattern === "none") return { value: pattern, label: "None" };
    const example = datePrefix(pattern, today);
    return { value: pattern, label: pattern === "YYYY-FY" ? `${pattern} (financial year, e.g. ${example})` : `${pattern} (e.g. ${example})` };
  });
}

export const quotationRevisionChoices: Choice<RevisionStyle>[] = [
  { value: "none", label: "None" },
  { value: "RXX", label: "RXX — R + 2-digit padded (R01, R02, R10, R100)" },
  { value: "R0X", label: "R0X — R + 1-digit padded (R1, R2, R10, R100)" },
  { value: "RA", label: "RA — R + letter (RA, RB, ..., RZ, RAA, RBB)" },
  { value: "A", label: "A — letter only (A, B, ..., Z, AA, BB)" },
];

export const poRevisionChoices: Choice<RevisionStyle>[] = [
  { value: "none", label: "None" },
  { value: "R0X", label: "R0X — R + unpadded (R1, R2, R10)" },
  { value: "RA", label: "RA — R + letter (RA, RB, ..., RZ, RAA)" },
  { value: "A", label: "A — letter only (A, B, ..., Z, AA)" },
  { value: "RXX", label: "RXX — R + 2-digit padded (R01, R02, R10)" },
];

export const joinerChoices: Choice<NumberJoiner>[] = [
  { value: "-", label: 'Dash   "-"' },
  { value: "/", label: 'Slash  "/"' },
  { value: " ", label: 'Space  " "' },
  { value: "", label: "None (no separator)" },
];
