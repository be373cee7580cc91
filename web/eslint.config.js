import path from "node:path";
import { fileURLToPath } from "node:url";
import js from "@eslint/js";
import globals from "globals";
import reactHooks from "eslint-plugin-react-hooks";
import tseslint from "typescript-eslint";
import { createImportDirectionRule } from "./eslint-rules/importDirection.js";
import { createNoModuleCycleRule } from "./eslint-rules/noModuleCycle.js";
import { createFormatThroughSharedRule } from "./eslint-rules/formatThroughShared.js";

const webRoot = path.dirname(fileURLToPath(import.meta.url));
const srcRoot = path.join(webRoot, "src");
const modelRoot = path.join(webRoot, "../packages/model");
const vornhal = {
  rules: {
    "import-direction": createImportDirectionRule(srcRoot, modelRoot),
    "no-module-cycle": createNoModuleCycleRule(srcRoot, modelRoot),
  },
};

export default tseslint.config(
  { ignores: ["node_modules", "../dist", "dist", "test-results", "playwright-report"] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  {
    files: ["**/*.{ts,tsx,js,mjs}"],
    languageOptions: {
      ecmaVersion: "latest",
      sourceType: "module",
      globals: { ...globals.browser, ...globals.node },
    },
    plugins: { "react-hooks": reactHooks, vornhal },
    rules: {
      "react-hooks/rules-of-hooks": "error",
      "react-hooks/exhaustive-deps": "error",
      "vornhal/import-direction": "error",
      "vornhal/no-module-cycle": "error",
      "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_", varsIgnorePattern: "^_" }],
    },
  },
  {
    // The client logs through error, warn and info only; debug output does not stay in the code.
    files: ["src/**/*.{ts,tsx}"],
    rules: { "no-console": ["error", { allow: ["error", "warn", "info"] }] },
  },
  {
    // Money, dates, numbers and sizes are written only by the shared formatters.
    files: ["src/**/*.{ts,tsx}"],
    plugins: {
      "vornhal-format": {
        rules: { "format-through-shared": createFormatThroughSharedRule(path.join(webRoot, "src"), [path.join(webRoot, "src/shared/format")]) },
      },
    },
    rules: { "vornhal-format/format-through-shared": "error" },
  },
  {
    // Requests go through their declarations; the raw clients stay inside core/service. The
    // end-to-end fixture pages are built into the client, so they keep the same rule.
    files: ["src/**/*.{ts,tsx}", "e2e/tests/**/fixtures/**/*.{ts,tsx}"],
    ignores: ["src/core/service/**", "**/*.test.{ts,tsx}", "**/*.testing.{ts,tsx}", "src/test-setup.ts"],
    rules: {
      "no-restricted-imports": [
        "error",
        {
          paths: [
            {
              name: "@/core/service",
              importNames: ["apiClient", "versionedApiClient"],
              message: "Send a declared request through sendRequest, requireRequest, fetchFile or sendRequestForm.",
            },
          ],
          patterns: [
            {
              regex: "(^@/core/service/|/service/)apiClient$",
              message: "Send a declared request through sendRequest, requireRequest, fetchFile or sendRequestForm.",
            },
          ],
        },
      ],
    },
  },
  {
    files: ["**/*.test.{ts,tsx,js}", "src/test-setup.ts"],
    languageOptions: { globals: { ...globals.vitest } },
  },
);
