import { act } from "@testing-library/react";
import type { ReactNode } from "react";
import { Route, Routes, type NavigateFunction } from "react-router-dom";
import type { ContextMenuItem } from "@/core/contextMenu";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { setCurrentUser, wsClient } from "@/core/session";

function IdInput({ value, onChange }: { value?: string | null; onChange: (id: string) => void }) {
  return <input value={value ?? ""} onChange={(event) => onChange(event.target.value)} />;
}

/** For `vi.mock("@/features/masterRecords", …)`: the four filter pickers as plain id fields. */
export const fakeFilterPickers = () => ({
  SupplierSearch: IdInput,
  SupplierContactPersonSearch: IdInput,
  ProductHeadSearch: IdInput,
  ProductCodeSearch: IdInput,
});

export const FIRM = "65a1c0de0000000000000001";
export const ok = (data: unknown) => ({ status: 200, data: { success: true, data } });
export const account = { _id: "A-1", emailAddress: "buy@firm.example", fromName: "Purchase", ownerType: "firm", isValid: true, provider: "smtp" };

/** Signs in with the procurement rights given, answers by path and opens `page` at `path`. */
export function openFollowUpPage(path: string, page: ReactNode, rights: Record<string, boolean>, replies: Record<string, PathReply>) {
  setCurrentUser({
    _id: "u1",
    username: "buyer",
    firmId: FIRM,
    permissions: { procurement: { viewAlreadyPlacedEnquiries: true, viewAlreadyPlacedPurchaseOrders: true, ...rights } },
  });
  const requests = serveByPath({ "/api/v1/email/resolve": ok([account, { ...account, _id: "A-2", isValid: false }]), ...replies });
  renderWithModalStack(
    path,
    <Routes>
      <Route path={path} element={page} />
    </Routes>,
  );
  return requests;
}

/** Delivers `count` messages of one socket event. */
export const publish = (event: string, count: number) =>
  act(() => {
    for (let index = 0; index < count; index += 1) wsClient.handleMessage({ type: "pub-sub", event, payload: {} });
  });

/** Runs the row menu entry labelled `label` of a page's setup for `row`. */
export function runRowMenu<Row>(
  rowMenu: (row: Row, navigate: NavigateFunction) => ContextMenuItem[],
  row: Row,
  label: string,
  navigate: NavigateFunction = () => undefined,
) {
  const entry = rowMenu(row, navigate).find((item) => item.label === label);
  act(() => entry!.action!());
}
