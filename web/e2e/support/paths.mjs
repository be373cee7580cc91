import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));

export const webDir = path.resolve(here, "../..");
export const repoDir = path.resolve(webDir, "..");
export const distDir = path.join(repoDir, "dist");
export const localServiceDir = path.join(repoDir, "local-service");
export const seedFile = path.join(localServiceDir, "seed", "demo-firm.json");
export const testsDir = path.resolve(here, "../tests");
export const chromiumPath = process.env.VORNHAL_CHROMIUM ?? "/usr/bin/chromium";
