import { readFileSync } from "node:fs";
import { APP_LOGO_FILE, appLogo } from "./appLogo";

const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

describe("appLogo", () => {
  it("writes the mark kept with the icons into the build as logo.png", () => {
    const emitted: Array<{ fileName?: string; source?: unknown }> = [];
    const plugin = appLogo();
    (plugin.generateBundle as unknown as (this: unknown) => void).call({ emitFile: (file: { fileName?: string; source?: unknown }) => emitted.push(file) });
    expect(emitted).toHaveLength(1);
    expect(emitted[0]!.fileName).toBe("logo.png");
    const source = emitted[0]!.source as Buffer;
    expect(source.subarray(0, 8).equals(PNG_SIGNATURE)).toBe(true);
    expect(source.equals(readFileSync(APP_LOGO_FILE))).toBe(true);
  });
});
