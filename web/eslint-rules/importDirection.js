// ESLint rule: keeps imports pointing pages → shared → core and keeps pages
// out of each other's internals. Resolves relative, "@/" and model-package specifiers.
import path from "node:path";
import { importViolation, layerOfFile, MODEL_PACKAGE } from "./layerOfFile.js";

function resolveSpecifier(specifier, importerFile, srcRoot, modelRoot) {
  if (specifier.startsWith("@/")) return path.join(srcRoot, specifier.slice(2));
  if (specifier === MODEL_PACKAGE || specifier.startsWith(MODEL_PACKAGE + "/")) {
    return path.join(modelRoot, "src", specifier.slice(MODEL_PACKAGE.length));
  }
  if (specifier.startsWith("./") || specifier.startsWith("../")) {
    return path.resolve(path.dirname(importerFile), specifier);
  }
  return null; // a package
}

/**
 * `srcRoot` is the web client's src folder ("@/" points there); `modelRoot` the folder of
 * the model package, whose files are the bottom layer.
 */
export function createImportDirectionRule(srcRoot, modelRoot) {
  return {
    meta: {
      type: "problem",
      docs: { description: "Imports point pages → shared → core; pages stay out of each other's internals." },
      schema: [],
    },
    create(context) {
      const importerFile = context.filename;
      const from = layerOfFile(importerFile, srcRoot, modelRoot);
      if (!from) return {};

      function check(node, source) {
        if (!source || source.type !== "Literal" || typeof source.value !== "string") return;
        const target = resolveSpecifier(source.value, importerFile, srcRoot, modelRoot);
        if (!target) return;
        const reason = importViolation(from, layerOfFile(target, srcRoot, modelRoot));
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
