/** The Number worksheet: words, lakh and crore, percentage change, rounding and shares. */
import { amountInWords } from "./amountInWords";
import { formatMoney, formatNumber, roundTo } from "./formatters";
import { money, num, percent, preview, ready, text, type WorksheetOutcome } from "./worksheet";

export type NumberMode = "words" | "lakhCrore" | "percentChange" | "roundOff" | "percentOf";

export const NUMBER_MODES: { id: NumberMode; label: string }[] = [
  { id: "words", label: "Amount in words" },
  { id: "lakhCrore", label: "Lakh / crore against million / billion" },
  { id: "percentChange", label: "Percentage increase or decrease" },
  { id: "roundOff", label: "Round off to the nearest figure" },
  { id: "percentOf", label: "What percent is one number of another" },
];

export const ROUNDING_STEPS: { id: string; label: string; step: number }[] = [
  { id: "0.01", label: "Nearest 0.01 (paise)", step: 0.01 },
  { id: "0.05", label: "Nearest 0.05", step: 0.05 },
  { id: "0.5", label: "Nearest 0.50", step: 0.5 },
  { id: "1", label: "Nearest rupee", step: 1 },
  { id: "5", label: "Nearest 5", step: 5 },
  { id: "10", label: "Nearest 10", step: 10 },
  { id: "100", label: "Nearest 100", step: 100 },
  { id: "1000", label: "Nearest 1,000", step: 1000 },
];

export const DEFAULT_ROUNDING_STEP_ID = "1";

export interface NumberInputs {
  amount?: number;
  oldValue?: number;
  newValue?: number;
  roundingStepId?: string;
  part?: number;
  total?: number;
}

export function computeNumberTool(mode: NumberMode, inputs: NumberInputs): WorksheetOutcome {
  switch (mode) {
    case "words":
      return words(inputs);
    case "lakhCrore":
      return lakhCrore(inputs);
    case "percentChange":
      return percentChange(inputs);
    case "roundOff":
      return roundOff(inputs);
    case "percentOf":
      return percentOf(inputs);
  }
}

function words({ amount }: NumberInputs): WorksheetOutcome {
  if (amount == null) return preview("Amount in words", []);
  const rounded = roundTo(amount, 2);
  return ready({ label: "Amount in words", value: text(amountInWords(rounded)), caption: formatMoney(rounded), sections: [] });
}

function lakhCrore({ amount }: NumberInputs): WorksheetOutcome {
  if (amount == null) return preview("In lakh", ["Thousand", "Lakh", "Crore"], { sectionTitle: "Indian" });
  return ready({
    label: "In lakh",
    value: num(amount / 1e5),
    caption: `${formatNumber(amount / 1e7)} crore · ${formatNumber(amount / 1e6)} million`,
    sections: [
      {
        title: "Indian",
        rows: [
          { label: "Thousand", value: num(amount / 1e3) },
          { label: "Lakh", value: num(amount / 1e5) },
          { label: "Crore", value: num(amount / 1e7) },
        ],
      },
      {
        title: "International",
        rows: [
          { label: "Thousand (K)", value: num(amount / 1e3) },
          { label: "Million (M)", value: num(amount / 1e6) },
          { label: "Billion (B)", value: num(amount / 1e9) },
        ],
      },
    ],
  });
}

function percentChange({ oldValue, newValue }: NumberInputs): WorksheetOutcome {
  const rowNames = ["Difference", "New as a share of old"];
  if (oldValue == null || newValue == null) return preview("Increase", rowNames);
  if (oldValue === 0) return preview("Increase", rowNames, { problem: "The old value must not be zero." });
  const difference = newValue - oldValue;
  return ready({
    label: difference < 0 ? "Decrease" : "Increase",
    value: percent((Math.abs(difference) / Math.abs(oldValue)) * 100),
    sections: [
      {
        title: "Working",
        rows: [
          { label: "Difference", value: num(difference) },
          { label: "New as a share of old", value: percent((newValue / oldValue) * 100) },
        ],
      },
    ],
  });
}

function decimalsOf(step: number): number {
  const [, fraction = ""] = String(step).split(".");
  return fraction.length;
}

/** Multiples of the step around an amount: nearest (halves upwards), up and down. */
export function roundToStep(amount: number, step: number): { nearest: number; up: number; down: number } {
  // Clean the binary noise of the division first: 2.675 / 0.01 is 267.49999999999997.
  const quotient = Number((amount / step).toPrecision(12));
  const decimals = decimalsOf(step);
  const times = (n: number) => roundTo(n * step, decimals);
  return {
    nearest: times(Math.floor(quotient + 0.5)),
    up: times(Math.ceil(quotient)),
    down: times(Math.floor(quotient)),
  };
}

function roundOff({ amount, roundingStepId }: NumberInputs): WorksheetOutcome {
  const rowNames = ["Rounded up", "Rounded down", "Round-off difference"];
  if (amount == null) return preview("Rounded amount", rowNames);
  const step = (ROUNDING_STEPS.find((s) => s.id === roundingStepId) ?? ROUNDING_STEPS.find((s) => s.id === DEFAULT_ROUNDING_STEP_ID)!).step;
  const { nearest, up, down } = roundToStep(amount, step);
  return ready({
    label: "Rounded amount",
    value: money(nearest),
    sections: [
      {
        title: "Working",
        rows: [
          { label: "Rounded up", value: money(up) },
          { label: "Rounded down", value: money(down) },
          { label: "Round-off difference", value: money(roundTo(nearest - amount, 10)) },
        ],
      },
    ],
  });
}

function percentOf({ part, total }: NumberInputs): WorksheetOutcome {
  const rowNames = ["Remaining", "Remaining share"];
  if (part == null || total == null) return preview("Share", rowNames);
  if (total === 0) return preview("Share", rowNames, { problem: "“Out of” must not be zero." });
  const share = (part / total) * 100;
  return ready({
    label: "Share",
    value: percent(share),
    sections: [
      {
        title: "Working",
        rows: [
          { label: "Remaining", value: num(total - part) },
          { label: "Remaining share", value: percent(100 - share) },
        ],
      },
    ],
  });
}
