// Classifies a source file of the web client into its layer, so the import
// direction rule can tell which imports point the wrong way.
//
// Layers, from the top: app (entry, route list, root tree) → pages → features → shared → core → model.
// The model is the package "@vornhal/model" (packages/model), the data contract shared
// with the service: plain TypeScript and zod, no React. Every layer may use it; it imports
// no other layer.
//
// Pages: src/pages/<group>/… holds one folder per routed page, named after its
// address, and a page folder is a folder holding a route.ts. Page folders nest
// the way addresses do (pages/data-entry/products/product-code/ sits inside the
// products page's folder), so a file belongs to the deepest page folder above it.
// A nested page is still another page: it shares nothing with its parent's files.
// pages/<group>/shared/ holds what the group's pages share; so does any file of a
// group that lies in no page folder.
import fs from "node:fs";
import path from "node:path";

export const LAYER_RANK = { model: -1, core: 0, shared: 1, features: 2, pages: 3, app: 4 };

export const MODEL_PACKAGE = "@vornhal/model";

function isInside(absoluteFile, root) {
  const relative = path.relative(root, absoluteFile);
  return !relative.startsWith("..") && !path.isAbsolute(relative);
}

const routeFileSeen = new Map();

/** True when the folder holds a route.ts, i.e. it is a page's folder. */
export function folderHasRouteFile(absoluteFolder) {
  if (!routeFileSeen.has(absoluteFolder)) {
    routeFileSeen.set(absoluteFolder, fs.existsSync(path.join(absoluteFolder, "route.ts")));
  }
  return routeFileSeen.get(absoluteFolder);
}

function pageOfFile(parts, srcRoot, isPageFolder) {
  if (parts[2] === "shared") return undefined;
  // The last part is usually a file, but an import may name a page folder itself.
  let page;
  for (let depth = 2; depth <= parts.length; depth += 1) {
    const folder = parts.slice(1, depth).join("/");
    if (isPageFolder(path.join(srcRoot, "pages", ...parts.slice(1, depth)))) page = folder;
  }
  return page;
}

/** The layer of a file of the web client (under `srcRoot`) or of the model package (under `modelRoot`). */
export function layerOfFile(absoluteFile, srcRoot, modelRoot, isPageFolder = folderHasRouteFile) {
  if (modelRoot && isInside(absoluteFile, modelRoot)) return { layer: "model" };
  const relative = path.relative(srcRoot, absoluteFile);
  if (relative.startsWith("..") || path.isAbsolute(relative)) return null;
  const parts = relative.split(path.sep);
  const top = parts[0];
  if (top === "core") return { layer: "core" };
  if (top === "features") return { layer: "features" };
  if (top === "shared") return { layer: "shared" };
  if (top === "pages") {
    const group = parts.length > 2 ? parts[1] : undefined;
    return { layer: "pages", group, page: group ? pageOfFile(parts, srcRoot, isPageFolder) : undefined };
  }
  return { layer: "app" };
}

/** Why `from` may not import `to`, or null when the import is allowed. */
export function importViolation(from, to) {
  if (!from || !to) return null;
  if (LAYER_RANK[to.layer] > LAYER_RANK[from.layer]) {
    return `"${from.layer}" must not import from "${to.layer}" (imports point app → pages → features → shared → core → model).`;
  }
  if (from.layer === "pages" && to.layer === "pages") {
    if (to.group !== from.group) {
      return `a page must not import another route group's internals ("${to.group}"); open its records through openRecordByType or a page modal.`;
    }
    if (to.page && to.page !== from.page) {
      return `a page must not import another page's internals ("${to.page}"); share it through "${to.group}/shared" or a lower layer.`;
    }
  }
  return null;
}
