import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { RuleTester } from "eslint";
import tseslint from "typescript-eslint";
import { buildModuleGraph, importedSpecifiers } from "./moduleGraph.js";
import { createNoModuleCycleRule } from "./noModuleCycle.js";

const srcRoot = path.resolve("/project/web/src");
const modelRoot = path.resolve("/project/packages/model");
const file = (relative) => path.join(srcRoot, relative);

RuleTester.describe = describe;
RuleTester.it = it;
RuleTester.itOnly = it.only;

const tester = new RuleTester({ languageOptions: { parser: tseslint.parser } });

// A made-up tree: orders → sourcing → mail → orders is a cycle of three; kit and labels import
// nothing back (an import in a comment and one in a test of labels do not count).
const fixture = {
  "features/orders/index.ts": 'export { orderTotals } from "./orderTotals";\nexport { OrderPanel } from "./OrderPanel";',
  "features/orders/OrderPanel.tsx": 'import { Button } from "@/shared/kit";\nimport { dayText } from "@vornhal/model/days";',
  "features/sourcing/drafts.ts": 'import type { MailQueue } from "../mail/queue";',
  "features/mail/queue.ts": 'const totals = () => import("@/features/orders");\nexport type MailQueue = { id: string };',
  "features/labels/labelText.ts": '// import { orderTotals } from "@/features/orders";\nimport { Button } from "@/shared/kit/Button";',
  "features/labels/labelText.test.ts": 'import { orderTotals } from "@/features/orders";',
  "shared/kit/Button.tsx": 'import { mergeClassNames } from "@/core/theme";',
};
const graph = buildModuleGraph(
  Object.entries(fixture).map(([relative, code]) => [file(relative), importedSpecifiers(code)]),
  srcRoot,
  modelRoot,
);

tester.run("no-module-cycle", createNoModuleCycleRule(srcRoot, modelRoot, { moduleGraph: () => graph }), {
  valid: [
    { filename: file("features/orders/orderTotals.ts"), code: 'import { Button } from "@/shared/kit";' },
    { filename: file("features/orders/orderTotals.ts"), code: 'import { OrderPanel } from "./OrderPanel";\nimport { x } from "../orders/x";' },
    { filename: file("features/orders/orderTotals.ts"), code: 'import { labelText } from "@/features/labels/labelText";' },
    { filename: file("features/orders/orderTotals.ts"), code: 'import { theme } from "@/core/theme";\nimport { days } from "@vornhal/model/days";\nimport axios from "axios";' },
    // a test may import across modules: nothing imports it back
    { filename: file("features/mail/queue.test.ts"), code: 'import { drafts } from "@/features/sourcing/drafts";' },
    { filename: file("pages/enquiry/view/View.tsx"), code: 'import { drafts } from "@/features/sourcing/drafts";' },
  ],
  invalid: [
    {
      filename: file("features/orders/orderTotals.ts"),
      code: 'import { drafts } from "@/features/sourcing/drafts";',
      errors: [{ message: /features\/orders → features\/sourcing → features\/mail → features\/orders \(features\/mail\/queue\.ts imports back\)/ }],
    },
    // type-only imports, re-exports, relative paths and imports on demand count as well
    { filename: file("features/orders/orderTotals.ts"), code: 'import type { MailQueue } from "../mail/queue";', errors: 1 },
    { filename: file("features/orders/index.ts"), code: 'export * from "@/features/mail";', errors: 1 },
    { filename: file("features/orders/orderTotals.ts"), code: 'const drafts = () => import("@/features/sourcing");', errors: 1 },
    { filename: file("shared/kit/Button.tsx"), code: 'import { OrderPanel } from "@/features/orders/OrderPanel";', errors: 1 },
  ],
});

// The same rule on files read from disk: two modules importing each other through their index files.
const diskSrc = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "module-cycle-")), "src");
const onDisk = {
  "features/orders/index.ts": 'export { OrderPanel } from "./OrderPanel";',
  "features/orders/OrderPanel.tsx": 'import { supplierChip } from "@/features/sourcing";\nexport const OrderPanel = supplierChip;',
  "features/sourcing/index.ts": 'export { supplierChip } from "./supplierChip";',
  "features/sourcing/supplierChip.ts": 'export const supplierChip = "chip";',
};
for (const [relative, code] of Object.entries(onDisk)) {
  fs.mkdirSync(path.dirname(path.join(diskSrc, relative)), { recursive: true });
  fs.writeFileSync(path.join(diskSrc, relative), code);
}
afterAll(() => fs.rmSync(path.dirname(diskSrc), { recursive: true, force: true }));

tester.run("no-module-cycle on disk", createNoModuleCycleRule(diskSrc, modelRoot), {
  valid: [{ filename: path.join(diskSrc, "features/sourcing/supplierChip.ts"), code: 'import { x } from "@/shared/kit";' }],
  invalid: [{ filename: path.join(diskSrc, "features/sourcing/supplierChip.ts"), code: 'import { OrderPanel } from "@/features/orders";', errors: 1 }],
});
