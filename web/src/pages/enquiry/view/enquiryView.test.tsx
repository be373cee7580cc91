import { enquiryPoDocumentRequest, enquiryPoDocumentsRequest, enquiryViewRequest } from "@vornhal/model/requests";
import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { Route, Routes } from "react-router-dom";
import { currentUserStore } from "@/core/session";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { fileViewer } from "@/features/fileViewer";
import { showToast } from "@/shared/kit";
import { TableControllerProvider } from "@/shared/table";
import { openEnquiryQuickViewModal } from "./registerEnquiryQuickView";
import EnquiryView from "./EnquiryView";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
// The documents modals stand in as what the page hands them.
vi.mock("./documents", () => ({
  EnquiryAmountsCard: () => null,
  EnquiryAdditionalChargesModal: ({ isEditable, onClose }: { isEditable: boolean; onClose: () => void }) => (
    <button type="button" onClick={onClose}>{`Charges ${isEditable ? "editable" : "read-only"}`}</button>
  ),
  AttachCustomerPoModal: ({ onClose }: { onClose: () => void }) => (
    <button type="button" onClick={onClose}>
      PO saved
    </button>
  ),
}));

const ok = (data: unknown) => ({ status: 200, data: { success: true, data } });

const LINE = {
  _id: "l1",
  idOfProductCode: "c1",
  nameOfProductHead: "MS Pipes",
  nameOfProductCode: "MSP-25",
  quantity: 2,
  unit: "u1",
  shortformOfUnit: "pcs",
  pricePerUnit: 100,
  discountInPercentage: 10,
  taxRateInPercentage: 18,
  description: "<p>Heavy</p>",
  make: [],
};

const enquiry = (patch = {}) => ({
  _id: "e1",
  enquiryNo: "1005",
  currentStatus: "poArrived",
  nameOfCustomer: "Aarav Engineering Works",
  products: [LINE],
  po: { hasPoArrived: true, poNumber: "PO-311", poDate: 1794637800000, poDocuments: ["f1"], nameOfPoUploadedBy: "admin" },
  ...patch,
});

function openView(path: string) {
  renderWithModalStack(
    path,
    <TableControllerProvider>
      <Routes>
        <Route path="/enquiry/view/:id" element={<EnquiryView />} />
        <Route path="*" element={null} />
      </Routes>
    </TableControllerProvider>,
  );
}

/** The text of each cell of the products table's first row, by its column head. */
function firstProductRow(): Record<string, string> {
  const table = within(screen.getByRole("region", { name: "Products" })).getByRole("table");
  const heads = within(table)
    .getAllByRole("columnheader")
    .map((cell) => cell.textContent ?? "");
  const cells = within(within(table).getAllByRole("row")[1]!)
    .getAllByRole("cell")
    .map((cell) => cell.textContent ?? "");
  return Object.fromEntries(heads.map((head, i) => [head, cells[i] ?? ""]));
}

beforeEach(() => {
  vi.mocked(showToast).mockClear();
  window.localStorage.clear();
  currentUserStore.getState().setUser({ _id: "u", username: "admin", permissions: { admin: { isAdmin: true } } } as never);
});

describe("the enquiry details page", () => {
  it("shows each line's money from its quantity, price, discount and tax, three computed columns hidden at first", async () => {
    serveByPath({ [enquiryViewRequest.path]: ok(enquiry()) });
    openView("/enquiry/view/e1");
    await screen.findByRole("heading", { name: "Enquiry Details" });
    await waitFor(() =>
      expect(firstProductRow()).toMatchObject({
        Qty: "2 pcs",
        "Price / Unit": "₹100",
        Discount: "10%",
        Tax: "18%",
        "Tax / Unit": "₹16.2",
        "Total Amount": "₹212.4",
      }),
    );
    const row = firstProductRow();
    for (const hidden of ["Discounted Price", "Discount Amount", "Tax Amount"]) expect(Object.keys(row)).not.toContain(hidden);
    expect(screen.getByRole("button", { name: "Enquiry actions" })).toBeInTheDocument();
  });

  it("draws nothing of the enquiry but the toast when it cannot be read", async () => {
    serveByPath({ [enquiryViewRequest.path]: { status: 500, data: { success: false, message: "down" } } });
    const logged = vi.spyOn(console, "error").mockImplementation(() => undefined);
    openView("/enquiry/view/e1");
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Error fetching data, please try again later", { variant: "danger" }));
    expect(logged).toHaveBeenCalledWith("Error fetching enquiry ::", expect.anything());
    expect(screen.queryByRole("heading", { name: "Enquiry Details" })).toBeNull();
    logged.mockRestore();
  });

  it("shows no menu with ?show-dropdown=false", async () => {
    serveByPath({ [enquiryViewRequest.path]: ok(enquiry()) });
    openView("/enquiry/view/e1?show-dropdown=false");
    await screen.findByRole("heading", { name: "Enquiry Details" });
    expect(screen.queryByRole("button", { name: "Enquiry actions" })).toBeNull();
  });

  it("warns that there are no files when the PO documents cannot be listed", async () => {
    serveByPath({
      [enquiryViewRequest.path]: ok(enquiry()),
      [enquiryPoDocumentsRequest.path]: { status: 500, data: { success: false, message: "Storage offline" } },
    });
    openView("/enquiry/view/e1");
    await userEvent.click(await screen.findByRole("button", { name: "View file" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("No files found.", { variant: "warning" }));
  });

  it("lists several PO documents with their sizes and streams the one chosen into the file viewer", async () => {
    const open = vi.spyOn(fileViewer.getState(), "open").mockImplementation(() => undefined);
    const pdf = new Blob(["%PDF-1.4"], { type: "application/pdf" });
    const docs = [
      { _id: "f1", filename: "AEW-PO.pdf", size: 1536, mimeType: "application/pdf" },
      { _id: "f2", filename: "scan.jpg", size: 2 * 1024 * 1024 },
    ];
    const requests = serveByPath({
      [enquiryViewRequest.path]: ok(enquiry({ po: { ...enquiry().po, poDocuments: ["f1", "f2"] } })),
      [enquiryPoDocumentsRequest.path]: ok({ docs }),
      [enquiryPoDocumentRequest.path]: { status: 200, data: pdf },
    });
    openView("/enquiry/view/e1");
    await userEvent.click(await screen.findByRole("button", { name: "View all (2)" }));
    const list = within(await screen.findByRole("dialog"));
    expect(list.getByText("1.5 KB")).toBeInTheDocument();
    expect(list.getByText("2.0 MB")).toBeInTheDocument();
    await userEvent.click(list.getByRole("button", { name: "View AEW-PO.pdf" }));
    await waitFor(() => expect(open).toHaveBeenCalledWith({ type: "blob", data: pdf, mimeType: "application/pdf", filename: "AEW-PO.pdf" }));
    expect(requests.find((request) => request.url.endsWith("/po-docs/stream"))?.body).toEqual({ enquiryId: "e1", fileId: "f1", download: false });
    open.mockRestore();
  });

  it("shows a percentage party expense as its rate and an amount in rupees", async () => {
    const commisionList = [
      { _id: "c1", nameOfCP: "Ravi", amount: 500, isPercentage: true, percentageAmount: 2.5, remarks: "" },
      { _id: "c2", nameOfCP: "Meera", amount: 1200, remarks: "Q1 referral" },
    ];
    serveByPath({ [enquiryViewRequest.path]: ok(enquiry({ commisionList })) });
    openView("/enquiry/view/e1");
    const table = within(await screen.findByRole("region", { name: "Associated Party Expense" }));
    expect(await table.findByRole("row", { name: /Ravi/ })).toHaveTextContent("2.5%");
    expect(table.getByRole("row", { name: /Meera/ })).toHaveTextContent("₹1,200");
  });
});

/** Opens a group of the enquiry's menu and chooses one of its entries. */
async function choose(group: string, entry: string) {
  await userEvent.click(screen.getByRole("button", { name: "Enquiry actions" }));
  await userEvent.click(await screen.findByRole("menuitem", { name: new RegExp(`^${group}`) }));
  await userEvent.click(await screen.findByRole("menuitem", { name: new RegExp(`^${entry}`) }));
}

describe("the enquiry menu's documents", () => {
  it("opens an arrived enquiry's charges read-only, and reads the enquiry again once the PO is saved", async () => {
    const requests = serveByPath({ [enquiryViewRequest.path]: ok(enquiry()) });
    openView("/enquiry/view/e1");
    await screen.findByRole("heading", { name: "Enquiry Details" });
    await choose("Documents & Charges", "Additional Charges");
    await userEvent.click(await screen.findByRole("button", { name: "Charges read-only" }));

    await choose("Documents & Charges", "Edit PO");
    await userEvent.click(await screen.findByRole("button", { name: "PO saved" }));
    await waitFor(() => expect(requests.filter((request) => request.url.endsWith("/enquiry/view"))).toHaveLength(2));
  });
});

describe("the enquiry quick view", () => {
  it("opens the full page from its one entry, closing every modal", async () => {
    serveByPath({ [enquiryViewRequest.path]: ok(enquiry()) });
    openView("/enquiry");
    openEnquiryQuickViewModal("e1");
    await screen.findByRole("heading", { name: "Enquiry Details" });
    await userEvent.click(screen.getByRole("button", { name: "Enquiry actions" }));
    const items = await screen.findAllByRole("menuitem");
    expect(items.map((item) => item.textContent)).toEqual(["Open in full pageView this enquiry on its own page"]);
    await userEvent.click(items[0]!);
    await waitFor(() => expect(screen.getByTestId("location")).toHaveTextContent("/enquiry/view/e1"));
    await waitFor(() => expect(screen.queryAllByRole("dialog")).toHaveLength(0));
  });
});
