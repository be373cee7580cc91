import { act, screen, within } from "@testing-library/react";
import { productStockAnalyticsRequest } from "@vornhal/model/requests";
import userEvent from "@testing-library/user-event";
import type { InternalAxiosRequestConfig } from "axios";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { versionedApiClient } from "@/core/service/apiClient";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { scriptedAdapter, type ScriptedReply } from "@/core/service/testAdapter";
import { openSourcingModal } from "@/features/sales/sourcingModalRegistry";
import { ProductStockAnalyticsModal } from "./ProductStockAnalyticsModal";
import { registerProductStockAnalyticsModal } from "./registerProductStockAnalyticsModal";
import { salesOrderReply } from "@/features/sales/orderReplies.testing";

const CODE = "65a1c0de00000000000f0002";
const ok = (data: unknown): ScriptedReply => ({ status: 200, data: { success: true, data } });

type Asked = { tab: string; config: InternalAxiosRequestConfig; answer: (reply: ScriptedReply) => Promise<void> };

/** Holds every analytics request until the test answers it (even one the modal has cancelled). */
function heldService() {
  const asked: Asked[] = [];
  versionedApiClient.defaults.adapter = (config) =>
    new Promise((resolve, reject) => {
      const answer = async (reply: ScriptedReply) => {
        await act(async () => {
          await scriptedAdapter(() => reply)
            .adapter(config)
            .then(resolve, reject);
        });
      };
      asked.push({ tab: JSON.parse(String(config.data)).tab, config, answer });
    });
  /** The `index`-th request, once the client has sent it. */
  const nth = async (index: number) => {
    await vi.waitFor(() => expect(asked.length).toBeGreaterThan(index));
    return asked[index]!;
  };
  return { asked, nth };
}

const stockFigures = {
  headName: "Valves",
  focusedCode: { codeId: CODE, codeName: "GV-1", currentStock: 1250, valueExcl: 200000, valueIncl: 236000, pendingArrival: 80, pendingDispatch: 25 },
  siblingCodes: [
    { codeId: CODE, codeName: "GV-1", currentStock: 1250, valueExcl: 200000, valueIncl: 236000, pendingArrival: 80, pendingDispatch: 25 },
    { codeId: "65a1c0de00000000000f0003", codeName: "GV-2", currentStock: 0, valueExcl: 0, valueIncl: 0, pendingArrival: 0, pendingDispatch: 0 },
  ],
};
const month = {
  label: "Dec 2026",
  arrivedQty: 30,
  arrivedValue: 4800,
  dispatchedQty: 15,
  dispatchedValue: 2400,
  monthEndStock: 27,
  monthEndStockValue: 4320,
};
const sale = (overrides: object) => ({
  _source: "order",
  _sourceId: "o1",
  customerName: "Aarav",
  qty: 40,
  unit: "m",
  pricePerUnit: 300,
  totalAmount: 10800,
  poDate: 1796000000000,
  ...overrides,
});

function open(props: { productCodeId?: string | null } = {}) {
  const onClose = vi.fn();
  renderWithModalStack(
    "/procurement/purchase-orders/add",
    <ProductStockAnalyticsModal
      productCodeId={CODE}
      productCodeName="GV-1"
      productHeadId="h1"
      productHeadName="Valves"
      onClose={onClose}
      openFile={vi.fn()}
      {...props}
    />,
  );
  return onClose;
}

const tab = (name: string) => userEvent.click(screen.getByRole("tab", { name }));

describe("product stock analytics", () => {
  it("asks nothing without a product code and says why", async () => {
    const { asked } = heldService();
    const onClose = open({ productCodeId: null });
    expect(screen.getByRole("alert")).toHaveTextContent("Select a product code first — analytics need a code to query.");
    expect(screen.queryByRole("tab")).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(onClose).toHaveBeenCalled();
    expect(asked).toHaveLength(0);
  });

  it("opens by its registered name and closes with Close", async () => {
    const { nth } = heldService();
    const unregister = registerProductStockAnalyticsModal(vi.fn());
    renderWithModalStack("/procurement/purchase-orders/add");
    let closed = false;
    act(
      () =>
        void openSourcingModal(
          "ProductStockAnalyticsModal",
          { productCodeId: CODE, productCodeName: "GV-1", productHeadName: "Valves" },
          { size: "2xl" },
        ).then(() => (closed = true)),
    );
    expect(await screen.findByRole("heading", { name: "Product Stock Analytics" })).toBeInTheDocument();
    await (await nth(0)).answer(ok(stockFigures));
    await userEvent.click(screen.getByRole("button", { name: "Close" }));
    await vi.waitFor(() => expect(closed).toBe(true));
    unregister();
  });

  it("shows the code's stock with its head's codes, the code's row marked", async () => {
    const { nth } = heldService();
    open();
    expect(screen.getByText("Valves · GV-1")).toBeInTheDocument();
    const request = await nth(0);
    expect([request.config.url, JSON.parse(String(request.config.data))]).toEqual([
      productStockAnalyticsRequest.path,
      { productCodeId: CODE, tab: "stock" },
    ]);
    expect(request.config.headers["x-app-version"]).toBeTruthy();
    await request.answer(ok(stockFigures));
    expect(screen.getByRole("heading", { name: "GV-1 under Valves" })).toBeInTheDocument();
    expect(screen.getByText("Current Stock", { selector: "dt" }).nextSibling).toHaveTextContent("1,250");
    expect(screen.getByText("Value (Incl. Tax)", { selector: "dt" }).nextSibling).toHaveTextContent("₹2,36,000");
    const siblings = screen.getByRole("region", { name: "All Codes under Valves" });
    expect(within(siblings).getByText("2 codes — focused code highlighted")).toBeInTheDocument();
    const [focused, other] = within(siblings).getAllByRole("row").slice(1);
    expect(within(focused!).getByText("01")).toHaveStyle({ color: "var(--accent)" });
    expect(within(other!).getByText("02")).not.toHaveAttribute("style", expect.stringContaining("accent"));
  });

  it("shows Movements and Analytics from one request", async () => {
    const { asked, nth } = heldService();
    open();
    await tab("Movements");
    await (await nth(1)).answer(ok({ initialStock: 12, initialStockValue: 1920, trend: [month] }));
    const table = screen.getByRole("region", { name: "Monthly Stock Movements" });
    expect(within(table).getByText("Last 12 months · Opening balance: 12")).toBeInTheDocument();
    expect(within(table).getByText("₹4,320")).toBeInTheDocument();
    await tab("Analytics");
    expect(await screen.findByText("Initial stock before window: 12")).toBeInTheDocument();
    expect(screen.getByRole("region", { name: "Value Movement" })).toBeInTheDocument();
    await tab("Movements");
    expect(screen.getByRole("region", { name: "Monthly Stock Movements" })).toBeInTheDocument();
    expect(asked.map((request) => request.tab)).toEqual(["stock", "movement"]);
  });

  it("leaves only the last tab's reply on screen when tabs change quickly", async () => {
    const { asked, nth } = heldService();
    open();
    await tab("Sales");
    await nth(1);
    await tab("Purchase");
    await nth(2);
    await tab("Sales");
    await nth(3);
    expect(asked.map((request) => request.tab)).toEqual(["stock", "sales", "purchase", "sales"]);
    expect(asked[1]!.config.signal?.aborted).toBe(true);
    await (await nth(3)).answer(ok({ trend: [], highestAmount: [sale({ customerName: "Newest" })], highestPrice: [], recent: [] }));
    await (await nth(1)).answer(ok({ trend: [], highestAmount: [sale({ customerName: "Cancelled" })], highestPrice: [], recent: [] }));
    await (await nth(2)).answer(ok({ trend: [], highestPrice: [], recent: [] }));
    await (await nth(0)).answer(ok(stockFigures));
    expect(screen.getByText("Newest")).toBeInTheDocument();
    expect(screen.queryByText("Cancelled")).toBeNull();
    expect(screen.queryByRole("region", { name: "Recent Purchases" })).toBeNull();
  });

  it.each([
    [
      "the service's refusal",
      { status: 403, data: { success: false, message: "You do not have permission to view product analytics." } },
      "You do not have permission to view product analytics.",
    ],
    ["a reply without success", { status: 200, data: { success: false } }, "Request failed"],
  ])("shows %s with a retry that asks again", async (_case, failure, text) => {
    const { nth } = heldService();
    open();
    await (await nth(0)).answer(failure);
    expect(screen.getByRole("alert")).toHaveTextContent(text);
    await userEvent.click(screen.getByRole("button", { name: "Retry" }));
    await (await nth(1)).answer(ok(stockFigures));
    expect(screen.getByRole("heading", { name: "GV-1 under Valves" })).toBeInTheDocument();
  });
});

describe("sales and purchase rows", () => {
  const description = '<p>Brass <b>body</b><img src="x" onerror="window.hacked = true"></p><p>PN16 &amp; flanged</p>';

  it("shows a line's description only as plain text, with its HSN code and makes", async () => {
    const { nth } = heldService();
    open();
    await tab("Sales");
    await (
      await nth(1)
    ).answer(
      ok({
        trend: [],
        highestAmount: [sale({ description, hsnCode: 8481, makeNames: ["Tata Steel", "Jindal"] }), sale({ customerName: "Plain" })],
        highestPrice: [],
        recent: [],
      }),
    );
    const table = screen.getByRole("region", { name: "Highest Amount" });
    expect(within(table).getByText("Plain").closest("button")).toBeNull();
    await userEvent.hover(within(table).getByText("Aarav"));
    const card = await screen.findByRole("tooltip");
    expect(card).toHaveTextContent("Brass body");
    expect(card).toHaveTextContent("PN16 & flanged");
    expect(card).toHaveTextContent("HSN: 8481");
    expect(card).toHaveTextContent("Make: Tata Steel, Jindal");
    expect(card.querySelector("b, img, p > p")).toBeNull();
    expect(card.innerHTML).not.toContain("onerror");
  });

  it("opens an order in its quick view, an enquiry or a purchase order on its page without the menu", async () => {
    const { nth } = heldService();
    const orderViews = serveByPath({
      "/api/v1/orders/view-one": ok(salesOrderReply({ _id: "o1", idOfCustomer: { _id: "c1", customerName: "Aarav" } })),
    });
    open();
    await tab("Sales");
    await (
      await nth(1)
    ).answer(
      ok({
        trend: [],
        highestAmount: [],
        highestPrice: [],
        recent: [sale({}), sale({ _source: "enquiry", _sourceId: "e1", customerName: "Coastal" })],
      }),
    );
    const recent = screen.getByRole("region", { name: "Recent Sales" });
    const [orderRow, enquiryRow] = within(recent).getAllByRole("row").slice(1);
    await userEvent.click(within(orderRow!).getByRole("button", { name: "View" }));
    expect(await screen.findByRole("heading", { name: "Aarav" })).toBeInTheDocument();
    expect(orderViews[0]!.body).toEqual({ orderId: "o1" });
    await userEvent.keyboard("{Escape}");
    await userEvent.click(within(enquiryRow!).getByRole("button", { name: "View" }));
    expect(`${window.location.pathname}${window.location.search}`).toBe("/enquiry/view/e1?show-dropdown=false");

    await tab("Purchase");
    await (
      await nth(2)
    ).answer(
      ok({
        trend: [],
        highestPrice: [],
        recent: [{ _sourceId: "p1", supplierName: "Deccan", qty: 20, pricePerUnit: 210, totalAmount: 4200, poDate: 1796000000000 }],
      }),
    );
    await userEvent.click(within(screen.getByRole("region", { name: "Recent Purchases" })).getByRole("button", { name: "View PO" }));
    expect(`${window.location.pathname}${window.location.search}`).toBe("/procurement/purchase-orders/view/p1?show-dropdown=false");
  });
});
