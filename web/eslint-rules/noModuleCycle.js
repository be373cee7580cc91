// ESLint rule: no import cycle between the modules of the web client (the folders under
// features/ and shared/). A module that imports another which imports it back, directly or
// through others, cannot be understood, tested or loaded on its own; the piece both need
// belongs in a lower module both can import.
import path from "node:path";
import { chainBetween, isTestFile, MODULE_ROOTS, moduleGraphOnDisk, moduleOfFile } from "./moduleGraph.js";
import { importTargetVisitors } from "./importTargets.js";

/**
 * `srcRoot` is the web client's src folder ("@/" points there), `modelRoot` the model package's
 * folder. `moduleGraph` answers the graph of the other files (read from disk by default); the
 * linted file's own imports come from its syntax tree, so an unsaved edit counts.
 */
export function createNoModuleCycleRule(srcRoot, modelRoot, { moduleRoots = MODULE_ROOTS, moduleGraph = () => moduleGraphOnDisk(srcRoot, modelRoot, moduleRoots) } = {}) {
  return {
    meta: {
      type: "problem",
      docs: { description: "No import cycle between the modules under features/ and shared/." },
      schema: [],
    },
    create(context) {
      const importerFile = context.filename;
      const from = moduleOfFile(importerFile, srcRoot, moduleRoots);
      if (!from || isTestFile(importerFile)) return {};

      return importTargetVisitors(importerFile, srcRoot, modelRoot, (source, target) => {
        const to = moduleOfFile(target, srcRoot, moduleRoots);
        if (!to || to === from) return;
        const graph = moduleGraph();
        const back = chainBetween(graph, to, from);
        if (!back) return;
        const closing = path.relative(srcRoot, graph.get(back.at(-2)).get(from));
        context.report({
          node: source,
          message: `Import of "${source.value}" closes the cycle ${[from, ...back].join(" → ")} (${closing} imports back); move what both need into a module both can import.`,
        });
      });
    },
  };
}
