// ESLint rule: keeps imports pointing app → pages → features → shared → core → model
// and keeps pages out of each other's internals.
import { folderHasRouteFile, importViolation, layerOfFile } from "./layerOfFile.js";
import { importTargetVisitors } from "./importTargets.js";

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

      return importTargetVisitors(importerFile, srcRoot, modelRoot, (source, target) => {
        const reason = importViolation(from, layerOfFile(target, srcRoot, modelRoot, isPageFolder));
        if (reason) context.report({ node: source, message: `Import of "${source.value}": ${reason}` });
      });
    },
  };
}
