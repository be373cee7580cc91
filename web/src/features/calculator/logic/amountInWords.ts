/** Spells an amount in rupees and paise in the Indian system (lakh, crore). */

const ONES = [
  "",
  "One",
  "Two",
  "Three",
  "Four",
  "Five",
  "Six",
  "Seven",
  "Eight",
  "Nine",
  "Ten",
  "Eleven",
  "Twelve",
  "Thirteen",
  "Fourteen",
  "Fifteen",
  "Sixteen",
  "Seventeen",
  "Eighteen",
  "Nineteen",
];
const TENS = ["", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"];

function belowHundred(n: number): string {
  if (n < 20) return ONES[n] ?? "";
  const unit = n % 10;
  return unit ? `${TENS[Math.floor(n / 10)]} ${ONES[unit]}` : (TENS[Math.floor(n / 10)] ?? "");
}

function belowThousand(n: number): string {
  const hundreds = Math.floor(n / 100);
  const rest = n % 100;
  const parts: string[] = [];
  if (hundreds) parts.push(`${ONES[hundreds]} Hundred`);
  if (rest) parts.push(belowHundred(rest));
  return parts.join(" ");
}

/** Words of a whole number; crores are themselves spelled by the same rule. */
export function wholeNumberInWords(n: number): string {
  if (n === 0) return "Zero";
  const crores = Math.floor(n / 10_000_000);
  const lakhs = Math.floor(n / 100_000) % 100;
  const thousands = Math.floor(n / 1000) % 100;
  const rest = n % 1000;
  const parts: string[] = [];
  if (crores) parts.push(`${wholeNumberInWords(crores)} Crore`);
  if (lakhs) parts.push(`${belowHundred(lakhs)} Lakh`);
  if (thousands) parts.push(`${belowHundred(thousands)} Thousand`);
  if (rest) parts.push(belowThousand(rest));
  return parts.join(" ");
}

export function amountInWords(amount: number): string {
  if (!Number.isFinite(amount)) return "—";
  const absolute = Math.abs(amount);
  let rupees = Math.floor(absolute);
  let paise = Math.round((absolute - rupees) * 100);
  if (paise >= 100) {
    rupees += 1;
    paise -= 100;
  }
  let words = `${wholeNumberInWords(rupees)} Rupees`;
  if (paise > 0) words += ` and ${wholeNumberInWords(paise)} Paise`;
  words += " Only";
  return amount < 0 && (rupees > 0 || paise > 0) ? `Minus ${words}` : words;
}
