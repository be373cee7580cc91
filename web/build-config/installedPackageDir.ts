import { existsSync } from "node:fs";
import path from "node:path";

/**
 * The folder of an installed package, looked up the way Node does: in node_modules of
 * `fromDir` and of each folder above it (workspace packages are installed at the root).
 */
export function installedPackageDir(name: string, fromDir: string): string {
  for (let dir = path.resolve(fromDir); ; dir = path.dirname(dir)) {
    const candidate = path.join(dir, "node_modules", name);
    if (existsSync(path.join(candidate, "package.json"))) return candidate;
    if (path.dirname(dir) === dir) throw new Error(`The package "${name}" is not installed: run npm ci at the repository root.`);
  }
}
