import { render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { isRecordTypeName, USER_SUBORDINATES_SOURCE } from "@vornhal/model/records/recordTypes";
import { registerRecordOpener } from "@/core/records";
import { openRecordByType } from "./openRecordByType";
import { fallbackAdapter, registeredPairs, whereUsedAdapter } from "./referenceRegistry";
import { sourceLabel } from "./sourceLabel";
import { renderWithModalsAndToasts } from "./whereUsedTestHarness";

describe("reference registry", () => {
  it("holds 179 pairs over 24 targets, every name a record type", () => {
    const pairs = registeredPairs();
    expect(pairs).toHaveLength(179);
    expect(new Set(pairs.map(([target]) => target)).size).toBe(24);
    for (const [target, source] of pairs) {
      expect(isRecordTypeName(target), target).toBe(true);
      expect(isRecordTypeName(source) || source === USER_SUBORDINATES_SOURCE, source).toBe(true);
    }
  });

  it("renders cells from the row's fields, with — for what is missing", () => {
    const { columns } = whereUsedAdapter("Customer", "Enquiry");
    expect(columns.map((column) => column.label)).toEqual(["Product", "Qty", "Rate", "Date", "Status"]);
    const row = { _id: "e1", products: [{ productName: "Pipe", rate: 12 }, {}], dateOfEnquiry: "2025-03-05T12:00:00" };
    render(
      <div>
        {columns.map((column) => (
          <span key={column.key}>{column.render(row)}</span>
        ))}
      </div>,
    );
    expect(screen.getByText("Pipe")).toBeInTheDocument();
    expect(screen.getByText("₹12")).toBeInTheDocument();
    expect(screen.getByText("₹0")).toBeInTheDocument();
    expect(screen.getByText("05 Mar 2025")).toBeInTheDocument();
    expect(screen.getAllByText("—").length).toBeGreaterThan(0);
  });

  it("falls back to ID, Label and Created for an unknown pair", () => {
    expect(whereUsedAdapter("Make", "Notification")).toBe(fallbackAdapter);
  });

  it.each([
    ["PurchaseOrder", "Purchase Orders"],
    ["Notification", "Notifications"],
    ["User-subordinates", "Subordinates"],
    ["EnquiryEditLogs", "Enquiry Edit Logs"],
  ])("reads %s as %s", (key, label) => {
    expect(sourceLabel(key)).toBe(label);
  });
});

describe("openRecordByType", () => {
  afterEach(() => vi.restoreAllMocks());

  it("copies the id of a record type without an opener and says so", async () => {
    renderWithModalsAndToasts();
    const writeText = vi.fn().mockResolvedValue(undefined);
    Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
    const navigate = vi.fn();
    await openRecordByType("FileUpload", { _id: "f1" }, navigate);
    expect(writeText).toHaveBeenCalledWith("f1");
    expect(await screen.findByText("Open not wired for FileUpload. ID copied to clipboard.")).toBeInTheDocument();
    expect(navigate).not.toHaveBeenCalled();
  });

  it("navigates by address, uses a registered opener, and refuses a row without id", async () => {
    renderWithModalsAndToasts();
    const navigate = vi.fn();
    await openRecordByType("Enquiry", { _id: "e7" }, navigate);
    expect(navigate).toHaveBeenCalledWith("/enquiry/view/e7");
    await openRecordByType("EnquiryNote", { _id: "n1", enquiryId: "e9" }, navigate);
    expect(navigate).toHaveBeenLastCalledWith("/enquiry/view/e9");

    const opener = vi.fn();
    const unregister = registerRecordOpener("ProductHead", opener);
    await openRecordByType("ProductHead", { _id: "h1" }, navigate);
    expect(opener).toHaveBeenCalledWith(expect.objectContaining({ id: "h1" }));
    unregister();

    await openRecordByType("Enquiry", { name: "no id" }, navigate);
    expect(await screen.findByText("No id on this row — cannot open.")).toBeInTheDocument();
  });

  it.each([
    ["PurchaseOrder", { _id: "po1" }, "/procurement/purchase-orders/view/po1"],
    ["PurchaseOrderNote", { _id: "n1", purchaseOrderId: "po2" }, "/procurement/purchase-orders/view/po2"],
    ["PurchaseOrderEditLogs", { _id: "l1", purchaseOrderId: "po3" }, "/procurement/purchase-orders/view/po3"],
    ["PurchaseOrderDraft", { _id: "d1", purchaseOrderId: "po4" }, "/procurement/purchase-orders/view/po4"],
    ["PurchaseOrderQueue", { _id: "q1", purchaseOrderId: "po5" }, "/procurement/po-follow-up"],
  ])("opens a %s on its purchase order's page", async (type, row, address) => {
    const navigate = vi.fn();
    await openRecordByType(type, row, navigate);
    expect(navigate).toHaveBeenCalledWith(address);
  });

  it("asks the user to look in the PO list for a note without its order", async () => {
    renderWithModalsAndToasts();
    Object.defineProperty(navigator, "clipboard", { value: { writeText: vi.fn().mockResolvedValue(undefined) }, configurable: true });
    const navigate = vi.fn();
    await openRecordByType("PurchaseOrderNote", { _id: "n1" }, navigate);
    expect(await screen.findByText("Open the PO list to find PurchaseOrderNote n1.")).toBeInTheDocument();
    expect(navigate).not.toHaveBeenCalled();
  });
});
