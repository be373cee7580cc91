// ESLint rule: keeps imports pointing app → pages → features → shared → core → model
// and keeps pages out of each other's internals. Resolves relative, "@/" and model-package specifiers.
import path from "node:path";
import { folderHasRouteFile, importViolation, layerOfFile, MODEL_PACKAGE } from "./layerOfFile.js";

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
 * the model package, whose files are the bottom layer; `isPageFolder` tells a page's folder.
 */
export function createImportDirectionRule(srcRoot, modelRoot, isPageFolder = folderHasRouteFile) {
  return {
    meta: {
      type: "problem",
      docs: { description: "Imports point app → pages → features → shared → core → model; pages stay out of each other's internals." },
      schema: [],
    },
    create(context) {
      const importerFile = context.filename;
      const from = layerOfFile(importerFile, srcRoot, modelRoot, isPageFolder);
      if (!from) return {};

      function check(node, source) {
        if (!source || source.type !== "Literal" || typeof source.value !== "string") return;
        const target = resolveSpecifier(source.value, importerFile, srcRoot, modelRoot);
        if (!target) return;
        const reason = importViolation(from, layerOfFile(target, srcRoot, modelRoot, isPageFolder));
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
