// Classifies a source file of the web client into its layer, so the import
// direction rule can tell which imports point the wrong way.
//
// Layers, from the top: app (entry, route table, root tree) → pages → shared → core → model.
// The model is the package "@vornhal/model" (packages/model), the data contract shared
// with the service: plain TypeScript and zod, no React. Every layer may use it; it imports
// no other layer.
// Under src/pages/<group>/ every folder is one page, except the folder "shared",
// which holds what the group's pages share with each other.
import path from "node:path";

export const LAYER_RANK = { model: -1, core: 0, shared: 1, pages: 2, app: 3 };

export const MODEL_PACKAGE = "@vornhal/model";

function isInside(absoluteFile, root) {
  const relative = path.relative(root, absoluteFile);
  return !relative.startsWith("..") && !path.isAbsolute(relative);
}

/** The layer of a file of the web client (under `srcRoot`) or of the model package (under `modelRoot`). */
export function layerOfFile(absoluteFile, srcRoot, modelRoot) {
  if (modelRoot && isInside(absoluteFile, modelRoot)) return { layer: "model" };
  const relative = path.relative(srcRoot, absoluteFile);
  if (relative.startsWith("..") || path.isAbsolute(relative)) return null;
  const parts = relative.split(path.sep);
  const top = parts[0];
  if (top === "core") return { layer: "core" };
  if (top === "shared") return { layer: "shared" };
  if (top === "pages") {
    const group = parts.length > 2 ? parts[1] : undefined;
    const folder = parts.length > 3 ? parts[2] : undefined;
    const page = folder && folder !== "shared" ? folder : undefined;
    return { layer: "pages", group, page };
  }
  return { layer: "app" };
}

/** Why `from` may not import `to`, or null when the import is allowed. */
export function importViolation(from, to) {
  if (!from || !to) return null;
  if (LAYER_RANK[to.layer] > LAYER_RANK[from.layer]) {
    return `"${from.layer}" must not import from "${to.layer}" (imports point pages → shared → core).`;
  }
  if (from.layer === "pages" && to.layer === "pages") {
    if (to.group !== from.group) {
      return `a page must not import another route group's internals ("${to.group}"); open its records through openRecordByType or a page modal.`;
    }
    if (to.page && to.page !== from.page) {
      return `a page must not import another page's internals ("${to.group}/${to.page}"); share it through "${to.group}/shared" or src/shared.`;
    }
  }
  return null;
}
