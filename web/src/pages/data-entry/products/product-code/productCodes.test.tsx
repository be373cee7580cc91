import { productCodeUpdateRequest, recordViewRequest } from "@vornhal/model/requests";
import { fireEvent, screen, waitFor } from "@testing-library/react";
import { Route, Routes } from "react-router-dom";
import { showModalImperative } from "@/core/modals";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { currentUserStore } from "@/core/session";
import { showToast } from "@/shared/kit";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { installIntersectionObserver } from "@/shared/pickers/pickerTestHarness";
import type { OpenWhereUsedOptions } from "@/features/whereUsed";
import type { HeadRules } from "./codeForm";
import { ProductCodeEditor } from "./ProductCodeEditor";
import ProductCodesPage from "./ProductCodesPage";
import { explainCodeRefusal, moveBlockedText } from "./saveProductCode";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
vi.mock("@/features/editors", () => ({
  SimpleLexicalEditor: () => null,
  ConversionError: class extends Error {},
  lexicalStateToHtmlChecked: (state: string) => state,
  htmlToLexicalStateChecked: (html: string) => html,
  htmlToLexicalState: (html: string) => html,
}));
// The unit selector stands in as a list of what it offers and what is chosen.
vi.mock("@/features/masterRecords", async (original) => ({
  ...(await original<typeof import("@/features/masterRecords")>()),
  UnitSelector: ({ allUnits = [], selectedIds }: { allUnits?: Array<{ _id: string }>; selectedIds: string[] }) => (
    <div>
      <output aria-label="offered units">{allUnits.map((unit) => unit._id).join(",")}</output>
      <output aria-label="chosen units">{selectedIds.join(",")}</output>
    </div>
  ),
}));

const HEAD_ID = "65a1c0de000000000000000b";
const CODE_ID = "65a1c0de0000000000000019";
const U1 = "65a1c0de0000000000000004";
const U2 = "65a1c0de0000000000000005";
const OTHER_UNIT = "65a1c0de0000000000000003";

const data = (value: unknown) => ({ status: 200, data: { success: true, data: value } });
const units = data([
  { _id: OTHER_UNIT, name: "Piece", shortform: "pc" },
  { _id: U1, name: "Metre", shortform: "m" },
  { _id: U2, name: "Kilogram", shortform: "kg" },
]);
const head: HeadRules = {
  allowedUnit: [U1, U2],
  defaultHSNcode: 7306,
  isHSNcodeSameForAllCodes: false,
  defaultTaxRate: 18,
  isTaxRateSameForAllCodes: true,
};

beforeEach(() => {
  vi.mocked(showToast).mockClear();
  currentUserStore.getState().setUser({ _id: "u", username: "admin", permissions: { admin: { isAdmin: true } } } as never);
});

describe("product codes page", () => {
  it("loads twelve codes as a page of 10 and then 2, and stops", async () => {
    const sentinel = installIntersectionObserver();
    const codes = Array.from({ length: 12 }, (_, i) => ({ _id: `c${i}`, name: `Code ${i + 1}` }));
    const requests = serveByPath({
      [recordViewRequest("product-head").path]: data({ _id: HEAD_ID, name: "MS Pipes", allowedUnit: [U1] }),
      [recordViewRequest("product-code").path]: (body) => data(codes.slice(body.index.start, body.index.end)),
    });
    renderWithModalStack(
      `/data-entry/products/product-code/${HEAD_ID}`,
      <Routes>
        <Route path="/data-entry/products/product-code/:id" element={<ProductCodesPage />} />
      </Routes>,
    );
    expect(await screen.findByText("Code 10")).toBeInTheDocument();
    expect(screen.queryByText("Code 11")).not.toBeInTheDocument();
    expect(await screen.findByText("Product Head : MS Pipes")).toBeInTheDocument();

    sentinel.setVisible(true);
    expect(await screen.findByText("Code 12")).toBeInTheDocument();
    await waitFor(() => expect(screen.queryByRole("status", { name: "Loading" })).not.toBeInTheDocument());
    const pages = requests.filter((request) => request.url === recordViewRequest("product-code").path).map((request) => request.body);
    expect(pages.map((body) => [body.index.start, body.index.end, body.headId])).toEqual([
      [0, 10, HEAD_ID],
      [10, 20, HEAD_ID],
    ]);
  });
});

describe("code editor", () => {
  const open = (props: { codeId?: string; readOnly?: boolean } = {}) => {
    renderWithModalStack("/");
    void showModalImperative<boolean>((res) => <ProductCodeEditor headId={HEAD_ID} head={head} headName="MS Pipes" res={res} {...props} />);
  };

  it("starts a new code from the head: its units chosen, only its units offered, its rates", async () => {
    serveByPath({ [recordViewRequest("product-unit").path]: units });
    open();
    await waitFor(() => expect(screen.getByLabelText("offered units")).toHaveTextContent(`${U1},${U2}`));
    expect(screen.getByLabelText("chosen units")).toHaveTextContent(`${U1},${U2}`);
    expect(screen.getByLabelText("HSN Code")).toHaveValue("7306");
  });

  it("shows the head's fixed tax rate, locked, whatever rate the code stored", async () => {
    serveByPath({
      [recordViewRequest("product-unit").path]: units,
      [recordViewRequest("product-code").path]: data({
        _id: CODE_ID,
        name: "MSP-25",
        allowedUnit: [U1],
        hsnCode: 1234,
        defaultTaxRate: 5,
        isTaxRateSameAlways: false,
      }),
    });
    open({ codeId: CODE_ID });
    await screen.findByDisplayValue("MSP-25");
    const tax = screen.getByLabelText("Default Tax Rate") as HTMLSelectElement;
    expect([tax.value, tax.disabled]).toEqual(["18", true]);
    expect(screen.getByLabelText(/Tax rate is always the same/)).toBeChecked();
    expect(screen.getByLabelText("HSN Code")).toHaveValue("1234");
    expect(screen.getByLabelText("HSN Code")).toBeEnabled();
  });

  it("sends an update without allowCascade and tells a move the new head forbids", async () => {
    const requests = serveByPath({
      [recordViewRequest("product-unit").path]: units,
      [recordViewRequest("product-code").path]: data({ _id: CODE_ID, name: "MSP-25", allowedUnit: [U1], hsnCode: 7306, defaultTaxRate: 18 }),
      [productCodeUpdateRequest.path]: {
        status: 409,
        data: { success: false, code: "HEAD_REPARENT_BLOCKED", data: { failedChecks: { allowedUnit: true, hsn: true }, breakdown: { buckets: [] } } },
      },
    });
    open({ codeId: CODE_ID });
    await screen.findByDisplayValue("MSP-25");
    fireEvent.click(screen.getByRole("button", { name: "Save Changes" }));
    await waitFor(() =>
      expect(showToast).toHaveBeenCalledWith(
        "Move blocked: Some units used by this code are not allowed by the new category. The new category enforces a different HSN code.",
        { variant: "danger" },
      ),
    );
    const update = requests.find((request) => request.url.endsWith("/update"))!.body;
    expect(update).toMatchObject({ _id: CODE_ID, head: HEAD_ID, defaultTaxRate: 18 });
    expect(update).not.toHaveProperty("allowCascade");
  });
});

describe("refused code updates", () => {
  const failure = (code: string, refusalData: object) => ({ ok: false as const, status: 409, code, message: "refused", data: refusalData });

  it.each([
    [
      "unit and HSN",
      { allowedUnit: true, hsn: true },
      "Move blocked: Some units used by this code are not allowed by the new category. The new category enforces a different HSN code.",
    ],
    [
      "two makes and tax",
      { allowedMakes: ["a", "b"], tax: true },
      "Move blocked: 2 make(s) referenced by this code are not allowed by the new category. The new category enforces a different tax rate.",
    ],
    ["nothing", { allowedMakes: [] }, null],
  ])("builds the move-blocked text for %s", (_case, checks, text) => {
    expect(moveBlockedText(checks)).toBe(text);
  });

  it.each([
    ["UNIT_IN_USE", { removedSet: ["u9"] }, { target: "ProductUnit", id: "u9", name: 'the removed unit on "MSP-25"', mode: "block" }],
    ["HEAD_REPARENT_BLOCKED", { failedChecks: { tax: true } }, { target: "ProductCode", id: CODE_ID, name: "MSP-25", mode: "block" }],
  ])("opens the where-used list in block mode for %s", async (code, refusalData, expected) => {
    const shown: OpenWhereUsedOptions[] = [];
    await explainCodeRefusal(failure(code, refusalData), { id: CODE_ID, name: "MSP-25" }, async (options) => void shown.push(options));
    expect(shown).toEqual([expect.objectContaining(expected)]);
  });
});
