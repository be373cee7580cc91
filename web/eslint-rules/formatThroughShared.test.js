import path from "node:path";
import { RuleTester } from "eslint";
import tseslint from "typescript-eslint";
import { createFormatThroughSharedRule } from "./formatThroughShared.js";

const srcRoot = path.resolve("/project/web/src");
const file = (relative) => path.join(srcRoot, relative);
const page = file("pages/enquiry/bank/EnquiryBank.tsx");

RuleTester.describe = describe;
RuleTester.it = it;
RuleTester.itOnly = it.only;

const tester = new RuleTester({ languageOptions: { parser: tseslint.parser, parserOptions: { ecmaFeatures: { jsx: true } } } });

tester.run("format-through-shared", createFormatThroughSharedRule(srcRoot, [file("shared/format")]), {
  valid: [
    { filename: page, code: 'const text = formatRupeesTwoDecimals(rate);' },
    { filename: page, code: "const text = `Rate: ${formatCurrency(rate)}`;" },
    { filename: page, code: "const share = `${(percent * 100).toFixed(1)}%`;" },
    { filename: page, code: "const text = `₹ ${formatAmountTwoDecimals(total)}`;" },
    { filename: page, code: 'const byName = new Intl.Collator(undefined, { numeric: true });' },
    { filename: page, code: "const zone = Intl.DateTimeFormat().resolvedOptions().timeZone;" },
    { filename: page, code: 'const upper = name.toLocaleUpperCase("en-IN");' },
    { filename: file("shared/format/numbers.ts"), code: 'const grouped = new Intl.NumberFormat("en-IN");' },
    { filename: file("shared/format/dates.ts"), code: 'const text = date.toLocaleDateString("en-IN");' },
    { filename: path.resolve("/project/web/e2e/tests/a.e2e.mjs"), code: 'const text = date.toLocaleDateString("en-IN");' },
  ],
  invalid: [
    { filename: page, code: "const text = `₹${amount.toFixed(2)}`;", errors: 1 },
    { filename: page, code: "const text = `Rate contract detected — ₹ ${Number(rate).toFixed(2)}.`;", errors: 1 },
    { filename: page, code: 'const text = "₹" + amount.toFixed(2);', errors: 1 },
    { filename: page, code: 'const text = "Total: ₹" + (a + b).toFixed(2) + " only";', errors: 1 },
    { filename: page, code: "const cell = <span>Total: ₹{total.toFixed(2)}</span>;", errors: 1 },
    { filename: page, code: 'const text = new Date(time).toLocaleString("en-IN");', errors: 1 },
    { filename: page, code: 'const text = date.toLocaleDateString("en-IN", { day: "2-digit" });', errors: 1 },
    { filename: page, code: "const text = date.toLocaleTimeString();", errors: 1 },
    { filename: page, code: 'const rupees = new Intl.NumberFormat("en-IN");', errors: 1 },
    { filename: page, code: 'const text = Intl.DateTimeFormat("en-IN").format(date);', errors: 1 },
    { filename: file("core/storage/StorageLock.tsx"), code: 'const text = size.toLocaleString("en-IN");', errors: 1 },
  ],
});
