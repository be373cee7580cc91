import { defineConfig } from "vitest/config";

// Dates are tested in the firms' time zone, east of UTC, so a rule that takes the UTC day
// for the local day fails. Set before the workers start (they inherit it).
process.env.TZ = "Asia/Kolkata";

export default defineConfig({
  test: { environment: "node", globals: true, include: ["src/**/*.test.ts"] },
});
