import { enquiryEditLogsRequest } from "@vornhal/model/requests";
import { screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { showToast } from "@/shared/kit/showToast";
import { EnquiryEditHistory } from "./EnquiryEditHistory";

vi.mock("@/shared/kit/showToast", () => ({ showToast: vi.fn() }));

const path = enquiryEditLogsRequest.path;
const at = new Date(2026, 11, 17, 20, 15).getTime();
const reply = (data: unknown) => ({ status: 200, data: { success: true, data } });

const product = (code: string, extra: object = {}) => ({
  idOfProductCode: code,
  nameOfProductCode: `Pipe ${code}`,
  quantity: 1,
  pricePerUnit: 10,
  ...extra,
});
const logs = [
  { _id: "l2", version: 2, updatedAt: at, updatedBy: { name: "Asha" } },
  { _id: "l1", version: 1, updatedAt: at, updatedBy: null },
];
const detail = {
  ...logs[1],
  oldSnapshot: { nameOfCustomer: "Acme", products: [product("A"), product("A", { description: "<p>old</p>" })] },
  newSnapshot: {
    nameOfCustomer: "Acme Ltd",
    products: [product("A"), product("A", { quantity: 2, description: '<p>new<img src=x onerror="alert(1)"></p>' })],
  },
};

function open() {
  renderWithModalStack("/enquiry", <EnquiryEditHistory id="e1" res={vi.fn()} />);
}

describe("EnquiryEditHistory", () => {
  it("tabs each revision, marks the latest, and compares the chosen one", async () => {
    const requests = serveByPath({ [path]: (body: { type: string }) => (body.type === "list" ? reply(logs) : reply(detail)) });
    open();
    const tabs = await screen.findAllByRole("tab");
    expect(tabs.map((tab) => tab.textContent)).toEqual([
      expect.stringMatching(/^Rev\. 3LATEST.*Asha$/),
      expect.stringMatching(/^Rev\. 2(?!LATEST).*unknown$/),
    ]);
    await userEvent.click(tabs[1]!);
    // The customer and the second line of code A changed; the first line of A did not.
    expect(await screen.findByText(/^2 changes by unknown · .* · Rev\. 1 → Rev\. 2$/)).toBeInTheDocument();
    expect(screen.getByText("Products (2)")).toBeInTheDocument();
    const cards = screen.getAllByRole("listitem").filter((item) => item.dataset.status);
    expect(cards.map((card) => card.dataset.status)).toEqual(["unchanged", "changed"]);
    expect(within(cards[1]!).getByText("Modified")).toBeInTheDocument();
    expect(within(cards[1]!).getByText("Quantity: 1 → 2")).toBeInTheDocument();
    expect(within(cards[1]!).getByText("new").closest("div")!.innerHTML).not.toContain("onerror");
    expect(requests.map((request) => request.body)).toContainEqual({ type: "id", _id: "l1" });
  });

  it("says when an enquiry has no edits", async () => {
    serveByPath({ [path]: reply([]) });
    open();
    expect(await screen.findByText("No edit history for this enquiry.")).toBeInTheDocument();
  });

  it("toasts a refused list", async () => {
    serveByPath({ [path]: { status: 500, data: { success: false, message: "down" } } });
    open();
    expect(await screen.findByText("No edit history for this enquiry.")).toBeInTheDocument();
    expect(showToast).toHaveBeenCalledWith("Error fetching edit history", { variant: "danger" });
  });
});
