import {
  hasPermission,
  permissionDependents,
  permissionDependsOn,
  permissionPathList,
  permissionPaths,
  userPermissionConfig,
  validatePermissionCatalogue,
  type PermissionCatalogue,
  type PermissionPath,
} from "./index";
import { flag } from "./catalogueEntries";

describe("userPermissionConfig", () => {
  it("has the 12 groups in editor order with their key counts, 190 keys of which 5 are scope lists", () => {
    const counts = Object.entries(userPermissionConfig).map(([group, keys]) => [group, Object.keys(keys).length]);
    expect(counts).toEqual([
      ["dashboard", 13],
      ["enquiry", 20],
      ["database", 20],
      ["inventory", 28],
      ["delivery", 27],
      ["procurement", 21],
      ["sales", 12],
      ["attendence", 22],
      ["expense", 14],
      ["firm", 3],
      ["ai", 8],
      ["admin", 2],
    ]);
    const entries = Object.values(userPermissionConfig).flatMap((keys) => Object.values(keys));
    expect(entries).toHaveLength(190);
    expect(entries.filter((e) => e.type === "Boolean")).toHaveLength(185);
    expect(permissionPathList.filter((p) => permissionPaths[p].type === "Array")).toEqual([
      "inventory.manageGodownScope",
      "inventory.manageRoomScope",
      "inventory.manageRackScope",
      "inventory.crudGodownScope",
      "inventory.crudRoomScope",
    ]);
    for (const entry of entries) {
      expect(entry.default).toEqual(entry.type === "Boolean" ? false : []);
      expect(entry.Title.length).toBeGreaterThan(0);
      expect(entry.Description.length).toBeGreaterThan(0);
    }
  });

  it("keeps the service's spellings of group and key names", () => {
    const paths: PermissionPath[] = [
      "attendence.viewOwnAttendance",
      "enquiry.viewPriceRecivedBySupplier",
      "enquiry.viewCommisionsList",
      "enquiry.addAttachMentsToSendWithOffer",
      "delivery.sendReciptToCustomer",
      "sales.viewQutationAttachments",
      "sales.restoreDeleteOrders",
      "dashboard.Pending",
      "dashboard.Enquiry",
      "dashboard.POValue",
      "dashboard.Customers",
      "dashboard.Inventory",
      "dashboard.HR",
    ];
    for (const path of paths) expect(permissionPathList).toContain(path);
    expect(Object.keys(userPermissionConfig)).not.toContain("attendance");
  });

  it("refuses misspelt paths at compile time", () => {
    // @ts-expect-error -- the key is spelt `sendReciptToCustomer`
    const misspelt: PermissionPath = "delivery.sendReceiptToCustomer";
    expect(permissionPathList).not.toContain(misspelt);
    // @ts-expect-error -- the group is spelt `attendence`
    expect(hasPermission({}, "attendance.viewOwnAttendance")).toBe(false);
  });

  it("shows the quoted titles and rule-carrying descriptions", () => {
    expect(permissionPaths["procurement.viewAlreadyPlacedPurchaseOrders"]).toMatchObject({
      Title: "View Already Placed Purchase Orders",
      Description: "Allows viewing the list of purchase orders that have already been placed.",
    });
    expect(permissionPaths["inventory.manageGodownScope"].Description).toBe(
      "Lists which godowns this user can perform stock operations in. ['all'] grants firm-wide stock rights.",
    );
    expect(permissionPaths["delivery.sendReciptToCustomer"].Title).toBe("Send Delivery Receipt to Customer");
  });

  it("is read-only after load", () => {
    expect(Object.isFrozen(userPermissionConfig.enquiry.view)).toBe(true);
    expect(Object.isFrozen(permissionPaths["enquiry.copy"].dependsOn)).toBe(true);
  });
});

describe("dependency maps", () => {
  it("lists direct dependencies, with the two placed-records keys as roots", () => {
    expect(permissionDependsOn["procurement.viewAlreadyPlacedEnquiries"]).toEqual([]);
    expect(permissionDependsOn["procurement.viewAlreadyPlacedPurchaseOrders"]).toEqual([]);
    expect(permissionDependsOn["inventory.uploadArrivalFromPO"]).toEqual([
      "inventory.viewInventory",
      "inventory.generateAddStockRequest",
      "inventory.viewPendingArrivalPurchaseOrder",
    ]);
  });

  it("lists direct dependents only, in catalogue order", () => {
    expect(permissionDependents["enquiry.view"]).toEqual([
      "enquiry.viewUniversalNotes",
      "enquiry.viewPriceRecivedBySupplier",
      "enquiry.viewCommisionsList",
      "enquiry.add",
      "enquiry.copy",
      "enquiry.edit",
      "enquiry.createOffer",
      "enquiry.addAttachMentsToSendWithOffer",
      "enquiry.convertToSalesOrder",
      "enquiry.markLost",
      "enquiry.delete",
    ]);
    expect(permissionDependents["procurement.viewAlreadyPlacedEnquiries"]).toEqual(["procurement.closeEnquiry", "procurement.cancelEnquiry"]);
    expect(permissionDependents["admin.isAdmin"]).toEqual([]);
  });
});

describe("validatePermissionCatalogue", () => {
  const broken = (dependsOn: string[]): PermissionCatalogue => ({
    enquiry: { view: flag("View", "View."), add: flag("Add", "Add.", dependsOn) },
  });

  it.each([
    [["enquiry.view"], undefined],
    [["enquiry.add"], '[userPermissionConfig] "enquiry.add" cannot depend on itself'],
    [["enquiry.vieww"], '[userPermissionConfig] "enquiry.add" depends on unknown path "enquiry.vieww"'],
    [["view"], '[userPermissionConfig] "enquiry.add" depends on unknown path "view"'],
  ])("dependsOn %j", (dependsOn, message) => {
    const run = () => validatePermissionCatalogue(broken(dependsOn));
    if (message) expect(run).toThrow(new Error(message));
    else expect(run).not.toThrow();
  });
});
