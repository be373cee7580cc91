// ESLint rule: keeps imports pointing app → pages → features → shared → core → model
// and keeps pages out of each other's internals. Resolves relative and "@/" specifiers.
import path from "node:path";
import { folderHasRouteFile, importViolation, layerOfFile } from "./layerOfFile.js";

function resolveSpecifier(specifier, importerFile, srcRoot) {
  if (specifier.startsWith("@/")) return path.join(srcRoot, specifier.slice(2));
  if (specifier.startsWith("./") || specifier.startsWith("../")) {
    return path.resolve(path.dirname(importerFile), specifier);
  }
  return null; // a package
}

export function createImportDirectionRule(srcRoot, isPageFolder = folderHasRouteFile) {
  return {
    meta: {
      type: "problem",
      docs: { description: "Imports point app → pages → features → shared → core → model; pages stay out of each other's internals." },
      schema: [],
    },
    create(context) {
      const importerFile = context.filename;
      const from = layerOfFile(importerFile, srcRoot, isPageFolder);
      if (!from) return {};

      function check(node, source) {
        if (!source || source.type !== "Literal" || typeof source.value !== "string") return;
        const target = resolveSpecifier(source.value, importerFile, srcRoot);
        if (!target) return;
        const reason = importViolation(from, layerOfFile(target, srcRoot, isPageFolder));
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
