// @vitest-environment jsdom
import { ROOT_VERSION_KEY, TABLE_LAYOUTS_KEY, versionGuard } from "./versionGuard";

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

describe("versionGuard", () => {
  it("on first start drops the table layouts, stores the version and logs nothing", () => {
    localStorage.setItem(TABLE_LAYOUTS_KEY, "{}");
    localStorage.setItem("user-preferences", "{}");
    const log = vi.spyOn(console, "info").mockImplementation(() => {});
    versionGuard();
    expect(localStorage.getItem(TABLE_LAYOUTS_KEY)).toBeNull();
    expect(localStorage.getItem(ROOT_VERSION_KEY)).toBe("1.1.77");
    expect(localStorage.getItem("user-preferences")).toBe("{}");
    expect(log).not.toHaveBeenCalled();
  });

  it("changes nothing when the stored version is this one", () => {
    localStorage.setItem(ROOT_VERSION_KEY, "1.1.77");
    localStorage.setItem(TABLE_LAYOUTS_KEY, '{"kept":true}');
    versionGuard();
    expect(localStorage.getItem(TABLE_LAYOUTS_KEY)).toBe('{"kept":true}');
  });

  it("on a changed version drops only the table layouts and logs the change", () => {
    localStorage.setItem(ROOT_VERSION_KEY, "1.1.70");
    localStorage.setItem(TABLE_LAYOUTS_KEY, "{}");
    localStorage.setItem("heroui-theme", "dark");
    const log = vi.spyOn(console, "info").mockImplementation(() => {});
    versionGuard();
    expect(log).toHaveBeenCalledWith("[versionGuard] root version changed: 1.1.70 -> 1.1.77. localStorage cleared.");
    expect(localStorage.getItem(TABLE_LAYOUTS_KEY)).toBeNull();
    expect(localStorage.getItem("heroui-theme")).toBe("dark");
    expect(localStorage.getItem(ROOT_VERSION_KEY)).toBe("1.1.77");
  });

  it("ignores a storage that fails", () => {
    const broken = {
      getItem: () => {
        throw new Error("denied");
      },
    } as unknown as Storage;
    expect(() => versionGuard(broken)).not.toThrow();
  });
});
