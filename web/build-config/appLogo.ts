import { readFileSync } from "node:fs";
import path from "node:path";
import type { Plugin } from "vite";

/** The application's mark, drawn with the other icons by config/icons/make_icons.py. */
export const APP_LOGO_FILE = path.resolve(import.meta.dirname, "../../config/icons/logo.png");
export const APP_LOGO_PATH = "/logo.png";

/** Serves the application's mark as "/logo.png": written into the build, and answered by the dev server. */
export function appLogo(logoFile: string = APP_LOGO_FILE): Plugin {
  return {
    name: "vornhal-app-logo",
    generateBundle() {
      this.emitFile({ type: "asset", fileName: APP_LOGO_PATH.slice(1), source: readFileSync(logoFile) });
    },
    configureServer(server) {
      server.middlewares.use(APP_LOGO_PATH, (_request, response) => {
        response.setHeader("Content-Type", "image/png");
        response.end(readFileSync(logoFile));
      });
    },
  };
}
