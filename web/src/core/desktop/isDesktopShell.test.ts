// @vitest-environment jsdom
import { detectDesktopShell } from "./isDesktopShell";

const page = window as unknown as Record<string, unknown>;
const bridgeGlobals = ["__VORNHAL_INTERNALS__", "__VORNHAL__", "__VORNHAL_METADATA__"];

afterEach(() => {
  for (const name of bridgeGlobals) delete page[name];
});

describe("desktop detection", () => {
  it.each([
    [{}, false],
    [{ __VORNHAL_INTERNALS__: {} }, true],
    [{ __VORNHAL__: {} }, true],
    [{ __VORNHAL_METADATA__: { windows: [] } }, true],
    [{ __VORNHAL_METADATA__: null }, false],
    [{ __VORNHAL_METADATA__: 0 }, false],
  ])("globals %o give %s", (globals, expected) => {
    Object.assign(page, globals);
    expect(detectDesktopShell()).toBe(expected);
  });
});
