import { navGroup, pathInGroup } from "./navGroup";
import { routeList } from "./routeList";

const routeModules = import.meta.glob<{ route: { path: string } }>("/src/pages/**/route.ts", { eager: true });

/** The folder an address's page lives in: its segments without parameters, but for a parameter the folder names as "[param]". */
function folderForAddress(address: string, folder: string): string {
  const folderSegments = folder.split("/");
  return address
    .split("/")
    .filter(Boolean)
    .filter((segment) => !segment.startsWith(":") || folderSegments.includes(`[${segment.slice(1)}]`))
    .map((segment) => (segment.startsWith(":") ? `[${segment.slice(1)}]` : segment))
    .join("/");
}

describe("page folders and their routes", () => {
  it("names every page folder after its route's address", () => {
    const entries = Object.entries(routeModules);
    expect(entries.length).toBeGreaterThan(50);
    for (const [file, module] of entries) {
      const folder = file.replace(/^\/src\/pages\//, "").replace(/\/route\.ts$/, "");
      expect(folderForAddress(module.route.path, folder), file).toBe(folder);
    }
  });

  it("routes every page folder's main route", () => {
    const routed = new Set<unknown>(routeList.flatMap((entry) => [entry, ...(entry.children ?? [])]).map((entry) => entry.component));
    const outsideTheStaffApplication = ["/src/pages/clip/route.ts", "/src/pages/add-as-extension/route.ts", "/src/pages/supplier/route.ts"];
    for (const [file, module] of Object.entries(routeModules)) {
      if (outsideTheStaffApplication.includes(file)) continue;
      expect(routed.has((module.route as { component?: unknown }).component), file).toBe(true);
    }
  });
});

describe("navigation groups", () => {
  it.each([
    ["/enquiry", "/enquiry", ""],
    ["/enquiry", "/enquiry/add", "add"],
    ["inventory", "/inventory/stock/pending-transfer", "stock/pending-transfer"],
    ["/procurement", "/procurement/order-add/:orderId", "order-add/:orderId"],
  ])("gives a page under %s at %s the child path %j", (group, address, child) => {
    expect(pathInGroup(group, address)).toBe(child);
  });

  it("refuses a page whose address lies outside its group", () => {
    expect(() => pathInGroup("/enquiry", "/enquiry-bank")).toThrow(/does not lie under/);
    expect(() => navGroup({ path: "/ai", title: "AI" }, [{ path: "/settings" }])).toThrow(/"\/settings"/);
  });
});
