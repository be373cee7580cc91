/** The Discount worksheet: net prices, needed discounts, chained discounts and margins. */
import { formatMoney, formatNumber } from "./formatters";
import { effectiveQuantity, money, percent, preview, ready, text, type ResultRow, type WorksheetOutcome } from "./worksheet";

export type DiscountMode =
  "priceAfterDiscount" | "discountForTarget" | "priceBeforeDiscount" | "chainedDiscounts" | "priceFromMargin" | "marginAndMarkup";

export const DISCOUNT_MODES: { id: DiscountMode; label: string }[] = [
  { id: "priceAfterDiscount", label: "Price after discount" },
  { id: "discountForTarget", label: "Discount % needed for a target price" },
  { id: "priceBeforeDiscount", label: "Price before discount (reverse)" },
  { id: "chainedDiscounts", label: "Multiple discounts one after another" },
  { id: "priceFromMargin", label: "Selling price from cost + margin" },
  { id: "marginAndMarkup", label: "Margin & markup from cost + selling price" },
];

export interface DiscountInputs {
  listPrice?: number;
  discount?: number;
  quantity?: number;
  targetPrice?: number;
  discountedPrice?: number;
  discounts?: (number | undefined)[];
  costPrice?: number;
  margin?: number;
  sellingPrice?: number;
}

export const CHAINED_NOTE = "Chained discounts never add up — 10% + 5% is 14.5% off, not 15%.";

/** A percentage the user typed, echoed with up to three decimals. */
const echoPercent = (value: number) => `${formatNumber(value, 3)}%`;
const quantityText = (quantity: number) => formatNumber(quantity, 3);

export function computeDiscount(mode: DiscountMode, inputs: DiscountInputs): WorksheetOutcome {
  switch (mode) {
    case "priceAfterDiscount":
      return priceAfterDiscount(inputs);
    case "discountForTarget":
      return discountForTarget(inputs);
    case "priceBeforeDiscount":
      return priceBeforeDiscount(inputs);
    case "chainedDiscounts":
      return chainedDiscounts(inputs);
    case "priceFromMargin":
      return priceFromMargin(inputs);
    case "marginAndMarkup":
      return marginAndMarkup(inputs);
  }
}

function priceAfterDiscount({ listPrice, discount, quantity }: DiscountInputs): WorksheetOutcome {
  if (listPrice == null || discount == null) {
    return preview("Net price per unit", ["List price", "Discount per unit"]);
  }
  const discountPerUnit = (listPrice * discount) / 100;
  const net = listPrice - discountPerUnit;
  const q = effectiveQuantity(quantity);
  const rows: ResultRow[] = [
    { label: "List price", value: money(listPrice) },
    { label: "Discount per unit", value: money(discountPerUnit) },
  ];
  if (q !== 1) {
    rows.push(
      { label: `Net total for ${quantityText(q)} qty`, value: money(net * q) },
      { label: "Total discount given", value: money(discountPerUnit * q) },
    );
  }
  return ready({
    label: "Net price per unit",
    value: money(net),
    caption: `${echoPercent(discount)} off ${formatMoney(listPrice)}`,
    sections: [{ title: "Working", rows }],
  });
}

function discountForTarget({ listPrice, targetPrice }: DiscountInputs): WorksheetOutcome {
  const rowNames = ["List price", "Price the customer wants", "Discount amount"];
  if (listPrice == null || targetPrice == null) return preview("Discount to give", rowNames);
  if (listPrice <= 0) {
    return preview("Discount to give", rowNames, { problem: "The list price must be above zero." });
  }
  const needed = ((listPrice - targetPrice) / listPrice) * 100;
  return ready({
    label: "Discount to give",
    value: percent(needed),
    caption:
      needed < 0
        ? "Target is above the list price — this is a markup, not a discount"
        : `To bring ${formatMoney(listPrice)} down to ${formatMoney(targetPrice)}`,
    sections: [
      {
        title: "Working",
        rows: [
          { label: "List price", value: money(listPrice) },
          { label: "Price the customer wants", value: money(targetPrice) },
          { label: "Discount amount", value: money(listPrice - targetPrice) },
        ],
      },
    ],
  });
}

function priceBeforeDiscount({ discountedPrice, discount }: DiscountInputs): WorksheetOutcome {
  if (discountedPrice == null || discount == null) return preview("Original list price", ["Discount amount"]);
  if (discount >= 100) {
    return preview("Original list price", ["Discount amount"], { problem: "The discount must be below 100%." });
  }
  const original = discountedPrice / (1 - discount / 100);
  return ready({
    label: "Original list price",
    value: money(original),
    sections: [{ title: "Working", rows: [{ label: "Discount amount", value: money(original - discountedPrice) }] }],
  });
}

function chainedDiscounts({ listPrice, discounts = [] }: DiscountInputs): WorksheetOutcome {
  const given = discounts.filter((d): d is number => d != null);
  if (given.length === 0) {
    return preview("Effective single discount", ["Discounts applied", "Straight sum"], { note: CHAINED_NOTE });
  }
  const factor = given.reduce((f, d) => f * (1 - d / 100), 1);
  const rows: ResultRow[] = [
    { label: "Discounts applied", value: text(given.map(echoPercent).join(" + ")) },
    {
      label: "Straight sum",
      value: percent(
        given.reduce((sum, d) => sum + d, 0),
        3,
      ),
      hint: "the wrong answer, for comparison",
    },
  ];
  if (listPrice != null) {
    const net = listPrice * factor;
    rows.push({ label: "Net price", value: money(net) }, { label: "Total discount amount", value: money(listPrice - net) });
  }
  return ready({
    label: "Effective single discount",
    value: percent((1 - factor) * 100),
    caption: "Each discount applies to what the previous one left behind",
    sections: [{ title: "Working", rows }],
    note: CHAINED_NOTE,
  });
}

function priceFromMargin({ costPrice, margin }: DiscountInputs): WorksheetOutcome {
  const rowNames = ["Profit per unit", "Markup on cost"];
  if (costPrice == null || margin == null) return preview("Selling price", rowNames);
  if (margin >= 100) return preview("Selling price", rowNames, { problem: "The margin must be below 100%." });
  const selling = costPrice / (1 - margin / 100);
  const profit = selling - costPrice;
  return ready({
    label: "Selling price",
    value: money(selling),
    sections: [
      {
        title: "Working",
        rows: [
          { label: "Profit per unit", value: money(profit) },
          { label: "Markup on cost", value: percent((profit / costPrice) * 100), hint: "what you add on top of cost" },
        ],
      },
    ],
  });
}

function marginAndMarkup({ costPrice, sellingPrice, quantity }: DiscountInputs): WorksheetOutcome {
  if (costPrice == null || sellingPrice == null) return preview("Profit per unit", ["Margin", "Markup"]);
  const profit = sellingPrice - costPrice;
  const q = effectiveQuantity(quantity);
  const rows: ResultRow[] = [
    { label: "Margin", value: percent((profit / sellingPrice) * 100), hint: "of selling price" },
    { label: "Markup", value: percent((profit / costPrice) * 100), hint: "on cost" },
  ];
  if (q !== 1) rows.push({ label: `Total profit on ${quantityText(q)} qty`, value: money(profit * q) });
  return ready({
    label: "Profit per unit",
    value: money(profit),
    caption: profit < 0 ? "Selling below cost" : undefined,
    sections: [{ title: "Working", rows }],
  });
}
