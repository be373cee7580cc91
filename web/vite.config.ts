import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import path from "node:path";
import { chunkNameForModule } from "./build-config/chunkGroups.ts";

export default defineConfig({
  plugins: [react(), tailwindcss()],
  resolve: { alias: { "@": path.resolve(import.meta.dirname, "src") } },
  build: {
    outDir: path.resolve(import.meta.dirname, "../dist"),
    emptyOutDir: true,
    rolldownOptions: {
      output: {
        codeSplitting: {
          groups: [{ name: (moduleId: string) => chunkNameForModule(moduleId), test: /node_modules/ }],
        },
      },
    },
  },
  server: { port: 7001, strictPort: true },
  test: {
    environment: "jsdom",
    globals: true,
    include: ["src/**/*.test.{ts,tsx}", "eslint-rules/**/*.test.{js,ts}", "build-config/**/*.test.ts"],
    setupFiles: ["src/test-setup.ts"],
    testTimeout: 30000,
  },
});
