/** The texts of a quotation built from an enquiry: its automatic subject and the placeholders of a mail subject. */

/** What the texts read of a product line in the enquiry's view shape. */
export interface QuotationHeadLine {
  readonly externalDisplayHeadOfProductHead?: string | null;
  readonly nameOfProductHead?: string | null;
}

/** Each line's external display head, else its head name; empty ones skipped, repeats (ignoring case) dropped. */
export function quotationProductHeads(lines: readonly QuotationHeadLine[] | null | undefined): string[] {
  const seen = new Set<string>();
  const heads: string[] = [];
  for (const line of lines ?? []) {
    const head = (line.externalDisplayHeadOfProductHead?.trim() || line.nameOfProductHead?.trim()) ?? "";
    if (!head || seen.has(head.toLowerCase())) continue;
    seen.add(head.toLowerCase());
    heads.push(head);
  }
  return heads;
}

/** "A", "A and B", "A, B and C". */
export function joinHeadNames(names: readonly string[]): string {
  if (names.length <= 1) return names[0] ?? "";
  return `${names.slice(0, -1).join(", ")} and ${names.at(-1)}`;
}

/** "Proposal for supply of " and the enquiry's heads; empty when it has none. */
export function automaticQuotationSubject(lines: readonly QuotationHeadLine[] | null | undefined): string {
  const heads = joinHeadNames(quotationProductHeads(lines));
  return heads ? `Proposal for supply of ${heads}` : "";
}

/** Fills {name} placeholders (names of letters only) from `values`; a name without a value stays as written. */
export function fillPlaceholders(template: string, values: Readonly<Record<string, string>>): string {
  return template.replace(/\{([A-Za-z]+)\}/g, (whole, name: string) => (Object.hasOwn(values, name) ? values[name]! : whole));
}

/** "dd/mm/yy" of a time, as the mail subject's {offerDate} shows it: the day in `timeZone`, the local one by default. */
export function quotationDateText(time: number | Date, timeZone?: string): string {
  return new Date(time).toLocaleDateString("en-GB", { day: "2-digit", month: "2-digit", year: "2-digit", timeZone });
}

/** Salutation, first and last name, empty parts left out. */
export function contactPersonFullName(
  person: { salutation?: string | null; firstName?: string | null; lastName?: string | null } | null | undefined,
): string {
  return [person?.salutation, person?.firstName, person?.lastName]
    .map((part) => part?.trim() ?? "")
    .filter(Boolean)
    .join(" ");
}
