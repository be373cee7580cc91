// Which module of the web client imports which: a module is a folder directly under one of the
// module roots (features/sourcing, shared/kit…). Tests and their helpers are left out: they
// import across modules to set a case up, and nothing imports them back.
import fs from "node:fs";
import path from "node:path";
import ts from "typescript";
import { resolveSpecifier } from "./importTargets.js";

export const MODULE_ROOTS = ["features", "shared"];

const SOURCE_FILE = /\.(ts|tsx|js|mjs)$/;
const TEST_FILE = /\.(test|testing)\.(ts|tsx|js|mjs)$/;

export const isTestFile = (file) => TEST_FILE.test(file);

/** The module a file (or a folder, as an import may name one) belongs to, e.g. "features/sourcing"; null outside the module roots. */
export function moduleOfFile(absoluteFile, srcRoot, moduleRoots = MODULE_ROOTS) {
  const relative = path.relative(srcRoot, absoluteFile);
  if (relative.startsWith("..") || path.isAbsolute(relative)) return null;
  const parts = relative.split(path.sep);
  if (parts.length < 2 || !moduleRoots.includes(parts[0])) return null;
  return `${parts[0]}/${parts[1]}`;
}

/** The specifiers a source text imports, statically or on demand, types included; comments and strings are skipped. */
export const importedSpecifiers = (text) => ts.preProcessFile(text, true, true).importedFiles.map((imported) => imported.fileName);

/**
 * Module → the modules it imports, each with one file that imports it (for the message).
 * `sources` holds [absolute file, its specifiers] pairs.
 */
export function buildModuleGraph(sources, srcRoot, modelRoot, moduleRoots = MODULE_ROOTS) {
  const graph = new Map();
  for (const [file, specifiers] of sources) {
    const from = moduleOfFile(file, srcRoot, moduleRoots);
    if (!from || isTestFile(file)) continue;
    if (!graph.has(from)) graph.set(from, new Map());
    for (const specifier of specifiers) {
      const target = resolveSpecifier(specifier, file, srcRoot, modelRoot);
      const to = target && moduleOfFile(target, srcRoot, moduleRoots);
      if (to && to !== from && !graph.get(from).has(to)) graph.get(from).set(to, file);
    }
  }
  return graph;
}

// One lint run reads each file once; an editor's long-lived run sees other files' edits
// after at most a second, reading again only the files whose time stamp moved.
const REFRESH_AFTER_MS = 1000;
const disk = { files: new Map(), graph: null, key: "", readAt: 0 };

function sourceFilesUnder(folder) {
  if (!fs.existsSync(folder)) return [];
  return fs
    .readdirSync(folder, { recursive: true })
    .filter((name) => SOURCE_FILE.test(name) && !isTestFile(name))
    .map((name) => path.join(folder, name));
}

/** The module graph of the files on disk, kept between calls. */
export function moduleGraphOnDisk(srcRoot, modelRoot, moduleRoots = MODULE_ROOTS) {
  const key = [srcRoot, modelRoot, ...moduleRoots].join("\0");
  if (disk.graph && disk.key === key && Date.now() - disk.readAt < REFRESH_AFTER_MS) return disk.graph;
  const files = new Map();
  let changed = disk.key !== key;
  for (const file of moduleRoots.flatMap((root) => sourceFilesUnder(path.join(srcRoot, root)))) {
    const stamp = fs.statSync(file).mtimeMs;
    const known = disk.files.get(file);
    if (known && known.stamp === stamp) {
      files.set(file, known);
    } else {
      files.set(file, { stamp, specifiers: importedSpecifiers(fs.readFileSync(file, "utf8")) });
      changed = true;
    }
  }
  if (files.size !== disk.files.size) changed = true;
  if (changed || !disk.graph) {
    disk.graph = buildModuleGraph([...files].map(([file, entry]) => [file, entry.specifiers]), srcRoot, modelRoot, moduleRoots);
  }
  Object.assign(disk, { files, key, readAt: Date.now() });
  return disk.graph;
}

/** The shortest chain of modules from `start` to `goal` (both included), or null when `goal` is out of reach. */
export function chainBetween(graph, start, goal) {
  const cameFrom = new Map([[start, null]]);
  const queue = [start];
  while (queue.length > 0) {
    const current = queue.shift();
    if (current === goal) {
      const chain = [];
      for (let step = goal; step !== null; step = cameFrom.get(step)) chain.unshift(step);
      return chain;
    }
    for (const next of graph.get(current)?.keys() ?? []) {
      if (!cameFrom.has(next)) {
        cameFrom.set(next, current);
        queue.push(next);
      }
    }
  }
  return null;
}
