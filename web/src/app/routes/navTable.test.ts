import { buildNavItems } from "@/core/routes";
import { setFirmProfile } from "@/core/session";
import { createAdminPermissions } from "@vornhal/model/permissions";
import { navTable } from "./navTable";

function titles(items: ReturnType<typeof buildNavItems>) {
  return items.map((item) => [item.title, (item.children ?? []).map((child) => child.title)] as const);
}

afterEach(() => setFirmProfile({ aiFeaturesEnabled: false }));

describe("buildNavItems over the navigation table", () => {
  it("gives nothing before sign-in", () => {
    expect(buildNavItems(undefined, navTable)).toEqual([]);
  });

  it("lists only View and Orders under Sales for a user holding only enquiry.view, and drops empty groups", () => {
    expect(titles(buildNavItems({ enquiry: { view: true } }, navTable))).toEqual([
      ["Dashboard", []],
      ["Sales", ["View", "Orders"]],
      ["Settings", []],
    ]);
  });

  it("drops the Sales group when neither enquiry.add nor enquiry.view is set", () => {
    const items = buildNavItems({ enquiry: { add: false, view: false } }, navTable);
    expect(items.map((item) => item.title)).not.toContain("Sales");
  });

  it("shows an administrator every group but AI while the firm's AI features are off", () => {
    const admin = createAdminPermissions();
    expect(buildNavItems(admin, navTable).map((item) => item.title)).toEqual([
      "Dashboard",
      "Sales",
      "Procurement",
      "Inventory",
      "Human Resources",
      "Data Entry",
      "Settings",
    ]);
    setFirmProfile({ aiFeaturesEnabled: true });
    const ai = buildNavItems(admin, navTable).find((item) => item.title === "AI");
    expect(ai?.children?.map((child) => child.title)).toEqual(["Inbox", "AI Settings"]);
  });

  it("lets administrators through 'admin.isAdmin or …' predicates without the listed keys", () => {
    const inventory = buildNavItems({ admin: { isAdmin: true } }, navTable).find((item) => item.title === "Inventory");
    expect(inventory?.children?.map((child) => [child.path, child.title])).toEqual([
      ["stock", "Stock"],
      ["in-stock", "In Stock"],
      ["delivery-recipt", "Delivery Receipt"],
    ]);
  });
});
