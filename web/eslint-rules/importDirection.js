// ESLint rule: keeps imports pointing pages → shared → core and keeps pages
// out of each other's internals. Resolves relative and "@/" specifiers.
import path from "node:path";
import { importViolation, layerOfFile } from "./layerOfFile.js";

function resolveSpecifier(specifier, importerFile, srcRoot) {
  if (specifier.startsWith("@/")) return path.join(srcRoot, specifier.slice(2));
  if (specifier.startsWith("./") || specifier.startsWith("../")) {
    return path.resolve(path.dirname(importerFile), specifier);
  }
  return null; // a package
}

export function createImportDirectionRule(srcRoot) {
  return {
    meta: {
      type: "problem",
      docs: { description: "Imports point pages → shared → core; pages stay out of each other's internals." },
      schema: [],
    },
    create(context) {
      const importerFile = context.filename;
      const from = layerOfFile(importerFile, srcRoot);
      if (!from) return {};

      function check(node, source) {
        if (!source || source.type !== "Literal" || typeof source.value !== "string") return;
        const target = resolveSpecifier(source.value, importerFile, srcRoot);
        if (!target) return;
        const reason = importViolation(from, layerOfFile(target, srcRoot));
        if (reason) context.report({ node: source, message: `Import of "${source.value}": ${reason}` });
      }

      return {
        ImportDeclaration: (node) => check(node, node.source),
        ExportNamedDeclaration: (node) => check(node, node.source),
        ExportAllDeclaration: (node) => check(node, node.source),
        ImportExpression: (node) => check(node, node.source),
      };
    },
  };
}
