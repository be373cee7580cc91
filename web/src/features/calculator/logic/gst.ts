/** The GST worksheet: adding, removing and finding GST. */
import { formatNumber } from "./formatters";
import { effectiveQuantity, money, percent, preview, ready, type ResultRow, type WorksheetOutcome } from "./worksheet";

export type GstMode = "addGst" | "removeGst" | "findRate";
export type SupplyType = "intraState" | "interState";

export const GST_MODES: { id: GstMode; label: string }[] = [
  { id: "addGst", label: "Add GST to an amount" },
  { id: "removeGst", label: "Remove GST from an inclusive amount" },
  { id: "findRate", label: "Find the GST rate from two amounts" },
];

export const SUPPLY_TYPES: { id: SupplyType; label: string }[] = [
  { id: "intraState", label: "Same state — CGST + SGST" },
  { id: "interState", label: "Other state — IGST" },
];

export const DEFAULT_GST_RATE = 18;

export interface GstInputs {
  amount?: number;
  rate?: number;
  supplyType?: SupplyType;
  quantity?: number;
  amountBefore?: number;
  amountAfter?: number;
}

export function computeGst(mode: GstMode, inputs: GstInputs): WorksheetOutcome {
  switch (mode) {
    case "addGst":
      return addGst(inputs);
    case "removeGst":
      return removeGst(inputs);
    case "findRate":
      return findRate(inputs);
  }
}

/** The tax rows of an invoice: CGST and SGST halves within a state, IGST across states. */
export function taxRows(tax: number, rate: number, supplyType: SupplyType = "intraState"): ResultRow[] {
  if (supplyType === "interState") return [{ label: `IGST @ ${formatNumber(rate, 3)}%`, value: money(tax) }];
  const halfRate = `${formatNumber(rate / 2, 4)}%`;
  return [
    { label: `CGST @ ${halfRate}`, value: money(tax / 2) },
    { label: `SGST @ ${halfRate}`, value: money(tax / 2) },
  ];
}

function taxRowNames(supplyType: SupplyType = "intraState"): string[] {
  return supplyType === "interState" ? ["IGST"] : ["CGST", "SGST"];
}

function addGst({ amount, rate, supplyType, quantity }: GstInputs): WorksheetOutcome {
  if (amount == null || rate == null) {
    return preview("Invoice total", ["Taxable value", ...taxRowNames(supplyType), "Total tax"], {
      sectionTitle: "Breakdown",
    });
  }
  const taxable = amount * effectiveQuantity(quantity);
  const tax = (taxable * rate) / 100;
  return ready({
    label: "Invoice total",
    value: money(taxable + tax),
    sections: [
      {
        title: "Breakdown",
        rows: [{ label: "Taxable value", value: money(taxable) }, ...taxRows(tax, rate, supplyType), { label: "Total tax", value: money(tax) }],
      },
    ],
  });
}

function removeGst({ amount, rate, supplyType }: GstInputs): WorksheetOutcome {
  const rowNames = ["Taxable value", ...taxRowNames(supplyType), "Total tax included", "Amount you entered"];
  if (amount == null || rate == null) {
    return preview("Taxable value before GST", rowNames, { sectionTitle: "Breakdown" });
  }
  if (rate <= -100) {
    return preview("Taxable value before GST", rowNames, {
      sectionTitle: "Breakdown",
      problem: "The GST rate must be above −100%.",
    });
  }
  const taxable = amount / (1 + rate / 100);
  const tax = amount - taxable;
  return ready({
    label: "Taxable value before GST",
    value: money(taxable),
    sections: [
      {
        title: "Breakdown",
        rows: [
          { label: "Taxable value", value: money(taxable) },
          ...taxRows(tax, rate, supplyType),
          { label: "Total tax included", value: money(tax) },
          { label: "Amount you entered", value: money(amount) },
        ],
      },
    ],
  });
}

function findRate({ amountBefore, amountAfter }: GstInputs): WorksheetOutcome {
  const rowNames = ["Amount before tax", "Amount after tax", "GST amount"];
  if (amountBefore == null || amountAfter == null) return preview("GST rate applied", rowNames);
  if (amountBefore <= 0) {
    return preview("GST rate applied", rowNames, { problem: "The amount before tax must be above zero." });
  }
  return ready({
    label: "GST rate applied",
    value: percent(((amountAfter - amountBefore) / amountBefore) * 100),
    sections: [
      {
        title: "Working",
        rows: [
          { label: "Amount before tax", value: money(amountBefore) },
          { label: "Amount after tax", value: money(amountAfter) },
          { label: "GST amount", value: money(amountAfter - amountBefore) },
        ],
      },
    ],
  });
}
