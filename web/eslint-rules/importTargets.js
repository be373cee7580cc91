import path from "node:path";
import { MODEL_PACKAGE } from "./layerOfFile.js";

/**
 * The absolute path an import specifier names (without an extension, as written), or null for a
 * package. Resolves relative specifiers, "@/" (the web client's src folder) and the model package.
 */
export function resolveSpecifier(specifier, importerFile, srcRoot, modelRoot) {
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
 * ESLint listeners that call `visit(source, target)` for each import, re-export and import on
 * demand of the linted file whose specifier names a path (packages are skipped).
 */
export function importTargetVisitors(importerFile, srcRoot, modelRoot, visit) {
  function check(source) {
    if (!source || source.type !== "Literal" || typeof source.value !== "string") return;
    const target = resolveSpecifier(source.value, importerFile, srcRoot, modelRoot);
    if (target) visit(source, target);
  }
  return {
    ImportDeclaration: (node) => check(node.source),
    ExportNamedDeclaration: (node) => check(node.source),
    ExportAllDeclaration: (node) => check(node.source),
    ImportExpression: (node) => check(node.source),
  };
}
