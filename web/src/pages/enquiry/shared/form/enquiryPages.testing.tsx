import { screen, within } from "@testing-library/react";
import type { JSX } from "react";
import { Route, Routes } from "react-router-dom";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath, type PathReply, type RequestBody } from "@/core/service/serveByPath.testing";
import { IdInput } from "@/shared/pickers/pickerFakes.testing";

export { IdInput };

export { fakeEditorsModule } from "@/features/editors/editorFakes.testing";

/** For `vi.mock("@/features/masterRecords", …)`. */
export const fakeMasterRecordsModule = () => ({
  ProductHeadSearch: IdInput,
  ProductCodeSearch: IdInput,
  fetchProductHeadOption: async () => undefined,
});

/** For `vi.mock("@/shared/pickers", …)`: the lookups stay real and go through the faked service. */
export const fakePickersModule = async (original: () => Promise<object>) => ({
  ...(await original()),
  CP: IdInput,
  ContactPersonSearch: IdInput,
  SearchComponent: IdInput,
  MakeSelector: () => null,
});

export const CUSTOMER = "65a1c0de00000000000000c1";
export const PERSON = "65a1c0de00000000000000c2";
export const HEAD = "65a1c0de00000000000000a1";
export const METRE = "65a1c0de00000000000000d1";
export const ONE_UNIT_CODE = "65a1c0de00000000000000b1";
export const FIXED_TAX_CODE = "65a1c0de00000000000000b2";
export const OPEN_CODE = "65a1c0de00000000000000b3";

const codes: Record<string, object> = {
  [ONE_UNIT_CODE]: { _id: ONE_UNIT_CODE, name: "Pipe 1", allowedUnit: [METRE], hsnCode: 7306, defaultTaxRate: 18 },
  [FIXED_TAX_CODE]: {
    _id: FIXED_TAX_CODE,
    name: "Pipe 2",
    allowedUnit: [METRE, "65a1c0de00000000000000d2"],
    defaultTaxRate: 12,
    isTaxRateSameAlways: true,
  },
  [OPEN_CODE]: { _id: OPEN_CODE, name: "Pipe 3", allowedUnit: [METRE, "65a1c0de00000000000000d2"] },
};

export const ok = (data: unknown) => ({ status: 200, data: { success: true, data } });

export const storedLine = (n: number, patch = {}) => ({
  _id: `l${n}`,
  idOfProductHead: HEAD,
  idOfProductCode: OPEN_CODE,
  unit: METRE,
  quantity: n,
  pricePerUnit: 10,
  discountInPercentage: 0,
  taxRateInPercentage: 0,
  description: `d${n}`,
  make: [],
  ...patch,
});

export const storedEnquiry = (patch = {}) => ({
  _id: "e1",
  idOfCustomer: CUSTOMER,
  idOfContactPerson: PERSON,
  dateOfEnquiry: new Date(2026, 0, 10, 12).getTime(),
  modeOfEnquiry: "Mail",
  currentStatus: "pending",
  createdBy: "65a1c0de00000000000000f1",
  attachments: [{ _id: "65a1c0de00000000000000e1", filename: "spec.pdf" }],
  products: [storedLine(1), storedLine(2), storedLine(3)],
  ...patch,
});

/** Fakes the service: product codes and units, plus the page's own requests. */
export function serveEnquiry(extra: Record<string, PathReply> = {}) {
  return serveByPath({
    "/api/v1/records/product-code/view": (body: RequestBody) => ok(codes[body.value]),
    "/api/v1/records/product-unit/view": (body: RequestBody) => ok({ _id: body.value, name: body.value === METRE ? "Metre" : "Piece" }),
    ...extra,
  });
}

/** Renders a routed page at `path`. */
export function openPage(path: string, pattern: string, Page: () => JSX.Element) {
  renderWithModalStack(
    path,
    <Routes>
      <Route path={pattern} element={<Page />} />
    </Routes>,
  );
}

export const cards = () => screen.getAllByRole("article");
export const inCard = (index: number) => within(cards()[index] as HTMLElement);
export const sentTo = (requests: Array<{ url: string; body: RequestBody }>, url: string) =>
  requests.filter((request) => request.url === `/api/v1/${url}`).map((request) => request.body);
