import { enquiryCountRequest, enquiryQueuedCountRequest, enquiryViewRequest } from "@vornhal/model/requests";
import { act, fireEvent, screen, waitFor } from "@testing-library/react";
import { Route, Routes } from "react-router-dom";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { useEnquiryDefaults } from "./enquiryDefaultsStore";
import { pageCountOf } from "./enquiryBankRequests";
import EnquiryBankPage from "./EnquiryBankPage";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
vi.mock("@/features/masterRecords", async () => (await import("../shared/form/enquiryPages.testing")).fakeMasterRecordsModule());
vi.mock("@/shared/pickers", async (original) => (await import("../shared/form/enquiryPages.testing")).fakePickersModule(original));

const row = (id: string, customer: string) => ({ _id: id, nameOfCustomer: customer, products: [], currentStatus: "lost", enquiryNo: id });

function serveBank(totalCount: number, replies: Record<string, PathReply> = {}) {
  return serveByPath({
    [enquiryCountRequest.path]: { status: 200, data: { success: true, data: { totalCount } } },
    [enquiryViewRequest.path]: { status: 200, data: { success: true, data: [row("E-1", "Acme Traders")] } },
    [enquiryQueuedCountRequest.path]: { status: 200, data: { success: true, data: { count: 2 } } },
    ...replies,
  });
}

const openBank = (address: string) =>
  renderWithModalStack(
    address,
    <Routes>
      <Route path="/enquiry" element={<EnquiryBankPage />} />
    </Routes>,
  );

const listRequests = (requests: ReturnType<typeof serveByPath>) => requests.filter((request) => request.url === "/api/v1/records/enquiry/view");

describe("enquiry bank", () => {
  beforeEach(() => act(() => useEnquiryDefaults.setState({ defaultStatus: "" })));

  it("puts a chosen status into the address as base64 of its JSON, and lists by it", async () => {
    const requests = serveBank(3);
    openBank("/enquiry");
    await screen.findByText("Acme Traders");
    fireEvent.change(screen.getByRole("combobox", { name: "Status" }), { target: { value: "lost" } });
    await waitFor(() => expect(window.location.search).toBe("?q=eyJzdGF0dXMiOiJsb3N0In0="));
    await waitFor(() => expect(listRequests(requests).at(-1)?.body.filters).toEqual({ status: "lost" }));
    expect(listRequests(requests).at(-1)?.body).toMatchObject({ index: { start: 0, end: 20 }, sort: "asc", sortBy: "dateOfEnquiry" });
    expect(screen.getByRole("button", { name: "Queued (2)" })).toBeInTheDocument();
  });

  it.each([
    ["not base64", "%25%25%25"],
    ["not JSON", btoa("{status")],
    ["a sort of up", btoa(JSON.stringify({ status: "lost", sort: "up" }))],
  ])("lists every enquiry for a q that is %s", async (_, q) => {
    const requests = serveBank(1);
    openBank(`/enquiry?q=${q}`);
    await screen.findByText("Acme Traders");
    expect(listRequests(requests)).toHaveLength(1);
    expect(listRequests(requests)[0]!.body).not.toHaveProperty("filters");
  });

  it("opens on the stored default status without q, while a link's own q wins", async () => {
    act(() => useEnquiryDefaults.setState({ defaultStatus: "lost" }));
    let requests = serveBank(1);
    const first = openBank("/enquiry");
    await waitFor(() => expect(window.location.search).toBe("?q=eyJzdGF0dXMiOiJsb3N0In0="));
    await screen.findByText("Acme Traders");
    // Nothing is listed before the default has reached the address.
    expect(listRequests(requests).map((request) => request.body.filters)).toEqual([{ status: "lost" }]);
    first.unmount();

    requests = serveBank(1);
    const pending = btoa(JSON.stringify({ status: "pending" }));
    openBank(`/enquiry?q=${pending}`);
    await screen.findByText("Acme Traders");
    expect(window.location.search).toBe(`?q=${pending}`);
    expect(listRequests(requests).map((request) => request.body.filters)).toEqual([{ status: "pending" }]);
  });

  it("counts at least one page, 20 enquiries a page, and loads a chosen page", async () => {
    expect([0, 1, 20, 21, 41].map(pageCountOf)).toEqual([1, 1, 1, 2, 3]);
    const requests = serveBank(41);
    openBank("/enquiry");
    fireEvent.click(await screen.findByRole("button", { name: "3" }));
    await waitFor(() => expect(listRequests(requests).at(-1)?.body.index).toEqual({ start: 40, end: 60 }));
    expect(requests.filter((request) => request.url.endsWith("get-count"))).toHaveLength(1);
  });
});
