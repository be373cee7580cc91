import path from "node:path";
import { RuleTester } from "eslint";
import tseslint from "typescript-eslint";
import { createImportDirectionRule } from "./importDirection.js";

const srcRoot = path.resolve("/project/web/src");
const modelRoot = path.resolve("/project/packages/model");
const file = (relative) => path.join(srcRoot, relative);
const modelFile = (relative) => path.join(modelRoot, "src", relative);

RuleTester.describe = describe;
RuleTester.it = it;
RuleTester.itOnly = it.only;

const tester = new RuleTester({ languageOptions: { parser: tseslint.parser } });

tester.run("import-direction", createImportDirectionRule(srcRoot, modelRoot), {
  valid: [
    { filename: file("pages/enquiry/bank/EnquiryBank.tsx"), code: 'import { apiClient } from "@/core/service";' },
    { filename: file("pages/enquiry/bank/EnquiryBank.tsx"), code: 'import { DataTable } from "../../../shared/table";' },
    { filename: file("pages/enquiry/bank/EnquiryBank.tsx"), code: 'import { useRows } from "./useRows";' },
    { filename: file("pages/enquiry/bank/EnquiryBank.tsx"), code: 'import { amounts } from "../shared/amounts";' },
    { filename: file("shared/table/DataTable.tsx"), code: 'import { useModal } from "@/core/modals";' },
    { filename: file("core/session/wsClient.ts"), code: 'import { socketPath } from "@vornhal/model/socket";' },
    { filename: file("app/routes.tsx"), code: 'const Bank = () => import("@/pages/enquiry/bank/EnquiryBank");' },
    { filename: file("core/service/apiClient.ts"), code: 'import axios from "axios";' },
  ],
  invalid: [
    { filename: file("core/modals/useModal.ts"), code: 'import { x } from "@/shared/kit";', errors: 1 },
    { filename: modelFile("firm.ts"), code: 'import { apiClient } from "@/core/service";', errors: 1 },
    { filename: modelFile("records/lines.ts"), code: 'import { x } from "../../../../web/src/shared/kit";', errors: 1 },
    { filename: file("core/modals/useModal.ts"), code: 'import { x } from "../../pages/help/Help";', errors: 1 },
    { filename: file("shared/kit/Button.tsx"), code: 'export { x } from "@/pages/enquiry/bank/x";', errors: 1 },
    { filename: file("core/boot.ts"), code: 'const m = import("@/pages/help/Help");', errors: 1 },
    { filename: file("pages/enquiry/bank/EnquiryBank.tsx"), code: 'import { Form } from "../add/EnquiryForm";', errors: 1 },
    { filename: file("pages/enquiry/bank/EnquiryBank.tsx"), code: 'import { Po } from "@/pages/procurement/shared/po";', errors: 1 },
  ],
});
