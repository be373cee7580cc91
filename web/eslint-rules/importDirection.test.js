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

// The page folders of this made-up tree: those that would hold a route.ts.
const pageFolders = new Set(
  ["enquiry", "enquiry/bank", "enquiry/add", "enquiry/orders", "enquiry/orders/[id]", "data-entry/products", "data-entry/products/product-code", "help"].map(
    (folder) => path.join(srcRoot, "pages", folder),
  ),
);
const isPageFolder = (folder) => pageFolders.has(folder);

tester.run("import-direction", createImportDirectionRule(srcRoot, modelRoot, isPageFolder), {
  valid: [
    { filename: file("pages/enquiry/bank/EnquiryBank.tsx"), code: 'import { apiClient } from "@/core/service";' },
    { filename: file("pages/enquiry/bank/EnquiryBank.tsx"), code: 'import { DataTable } from "../../../shared/table";' },
    { filename: file("pages/enquiry/bank/EnquiryBank.tsx"), code: 'import { useRows } from "./useRows";' },
    { filename: file("pages/enquiry/bank/EnquiryBank.tsx"), code: 'import { amounts } from "../shared/amounts";' },
    { filename: file("shared/table/DataTable.tsx"), code: 'import { useModal } from "@/core/modals";' },
    { filename: file("core/session/wsClient.ts"), code: 'import { socketPath } from "@vornhal/model/socket";' },
    { filename: file("app/routes.tsx"), code: 'const Bank = () => import("@/pages/enquiry/bank/EnquiryBank");' },
    { filename: file("core/service/apiClient.ts"), code: 'import axios from "axios";' },
    { filename: file("features/whereUsed/WhereUsedModal.tsx"), code: 'import { DataTable } from "@/shared/table";' },
    { filename: file("features/auth/SignInScreen.tsx"), code: 'import { apiClient } from "@/core/service";' },
    { filename: file("pages/data-entry/products/ProductHeadsPage.tsx"), code: 'import { openWhereUsed } from "@/features/whereUsed";' },
    { filename: file("app/routes/routeList.ts"), code: 'import { route } from "@/pages/data-entry/products/product-code/route";' },
    // a page's own files, and its own subfolders that are no page
    { filename: file("pages/data-entry/products/product-code/ProductCodesPage.tsx"), code: 'import { codeForm } from "./form/codeForm";' },
    { filename: file("pages/data-entry/products/product-code/form/codeForm.ts"), code: 'import { save } from "../saveProductCode";' },
    // files of a group that lie in no page folder are the group's to share
    { filename: file("pages/data-entry/products/product-code/ProductCodesPage.tsx"), code: 'import { x } from "../../shared/products/x";' },
    { filename: file("pages/data-entry/products/ProductHeadsPage.tsx"), code: 'import { x } from "../rowButtons";' },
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
    { filename: file("shared/pickers/Picker.tsx"), code: 'import { WhereUsed } from "@/features/whereUsed";', errors: 1 },
    { filename: file("core/session/gate.tsx"), code: 'import { SignInScreen } from "@/features/auth";', errors: 1 },
    { filename: file("features/calculator/Calculator.tsx"), code: 'import { x } from "@/pages/help/HelpPage";', errors: 1 },
    // nested page folders: a page inside another page's address is still another page, both ways
    { filename: file("pages/data-entry/products/product-code/ProductCodesPage.tsx"), code: 'import { headForm } from "../headForm";', errors: 1 },
    { filename: file("pages/data-entry/products/ProductHeadsPage.tsx"), code: 'import { codeForm } from "./product-code/codeForm";', errors: 1 },
    { filename: file("pages/enquiry/EnquiryBankPage.tsx"), code: 'import { x } from "./orders/[id]/SalesOrderViewPage";', errors: 1 },
    { filename: file("pages/enquiry/orders/[id]/SalesOrderViewPage.tsx"), code: 'import { x } from "../SalesOrdersPage";', errors: 1 },
    { filename: file("pages/enquiry/add/AddEnquiryPage.tsx"), code: 'import { x } from "@/pages/enquiry/orders";', errors: 1 },
  ],
});
