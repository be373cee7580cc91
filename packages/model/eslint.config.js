// The model is the bottom layer: the web client's import-direction rule, run on the
// model's own files, fails any import that reaches into the client's layers.
import path from "node:path";
import { fileURLToPath } from "node:url";
import tseslint from "typescript-eslint";
import { createImportDirectionRule } from "../../web/eslint-rules/importDirection.js";

const modelRoot = path.dirname(fileURLToPath(import.meta.url));
const webSrc = path.join(modelRoot, "../../web/src");

export default tseslint.config(...tseslint.configs.recommended, {
  files: ["**/*.ts"],
  plugins: { vornhal: { rules: { "import-direction": createImportDirectionRule(webSrc, modelRoot) } } },
  rules: {
    "vornhal/import-direction": "error",
    "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_", varsIgnorePattern: "^_" }],
  },
});
