import { screen, within } from "@testing-library/react";
import { cartAddLineRequest, cartSupplierSearchRequest } from "@vornhal/model/requests";
import { forwardRef, useImperativeHandle, useRef, type JSX } from "react";
import { Route, Routes } from "react-router-dom";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath, type PathReply, type RequestBody } from "@/core/service/serveByPath.testing";
import { currentUserStore } from "@/core/session";

// Plain controls in place of the pickers and the editor, so the pages' own rules are what the tests see.
type IdPickerProps = { value?: string | null; onChange: (id: string) => void; placeholder?: string };

function IdInput({ value, onChange, placeholder }: IdPickerProps) {
  return <input aria-label={placeholder} value={value ?? ""} onChange={(event) => onChange(event.target.value)} />;
}

const TextEditor = forwardRef<unknown, { placeholder?: string }>(function TextEditor(_props, ref) {
  const area = useRef<HTMLTextAreaElement>(null);
  useImperativeHandle(ref, () => ({
    getEditorState: () => area.current?.value ?? "",
    setEditorState: (text: string) => void (area.current && (area.current.value = text)),
  }));
  return <textarea aria-label="Description" ref={area} />;
});

/** For `vi.mock("@/features/editors", …)`: the editor holds HTML as it is. */
export const fakeEditorsModule = () => ({ SimpleLexicalEditor: TextEditor, lexicalStateToHtml: (state: string) => state });
/** A fake picker named by its placeholder, or by `name` when the page gives none. */
const namedInput = (name: string) =>
  function NamedInput(props: IdPickerProps) {
    return <IdInput {...props} placeholder={props.placeholder ?? name} />;
  };

/** For `vi.mock("@/features/masterRecords", …)`. */
export const fakeMasterRecordsModule = () => ({
  ProductHeadSearch: namedInput("Product Head"),
  ProductCodeSearch: namedInput("Product Code"),
  SupplierSearch: namedInput("Supplier"),
  SupplierContactPersonSearch: namedInput("Supplier Contact Person"),
});
/** For `vi.mock("@/shared/pickers", …)`: the lookups stay real and go through the faked service. */
export const fakePickersModule = async (original: () => Promise<object>) => ({ ...(await original()), MakeSelector: () => null });

export const HEAD = "head-1";
export const CODE_A = "code-a";
export const CODE_B = "code-b";
export const ONE_CONTACT = { _id: "s-one", name: "Deccan Steel", contactPersonCount: 1 };
export const TWO_CONTACTS = { _id: "s-two", name: "Western Tube", contactPersonCount: 2 };
export const NO_CONTACT = { _id: "s-none", name: "Eastern Pumps", contactPersonCount: 0 };

const codes: Record<string, object> = {
  [CODE_A]: { _id: CODE_A, name: "A", head: HEAD, hsnCode: 7306, defaultDescription: "<p>Std A</p>" },
  [CODE_B]: { _id: CODE_B, name: "B", head: HEAD, hsnCode: 3917, defaultDescription: "<p>Std B</p>" },
};
const contacts: Record<string, object[]> = {
  [ONE_CONTACT._id]: [{ _id: "c-ravi", salutation: "Mr.", name: "Ravi", email: "ravi@x.example" }],
  [TWO_CONTACTS._id]: [
    { _id: "c-kavita", salutation: "Ms.", name: "Kavita", email: "kavita@x.example", post: "Sales" },
    { _id: "c-nilesh", name: "Nilesh", phoneNumber: "+91 90000" },
  ],
  [NO_CONTACT._id]: [],
};

export const ok = (data: unknown) => ({ status: 200, data: { success: true, data } });

/** Fakes the service: codes, the supplier search and contacts, add-line, and the page's own reads. */
export function serveCart(extra: Record<string, PathReply> = {}) {
  return serveByPath({
    "/api/v1/records/product-code/view": (body: RequestBody) => ok(codes[body.value] ?? null),
    [cartSupplierSearchRequest.path]: ok([ONE_CONTACT, TWO_CONTACTS, NO_CONTACT]),
    "/api/v1/records/supplier-contact-person/view": (body: RequestBody) => ok(contacts[body.supplierId] ?? []),
    [cartAddLineRequest.path]: ok({ eventId: "ev1", lineItemId: "li1" }),
    ...extra,
  });
}

/** Renders a routed page at `path` for a user who may add to the cart. */
export function openPage(path: string, pattern: string, Page: () => JSX.Element, permissions: object = { procurement: { addToCart: true } }) {
  currentUserStore.setState({ user: { _id: "u1", username: "buyer", permissions } as never });
  renderWithModalStack(
    path,
    <Routes>
      <Route path={pattern} element={<Page />} />
      <Route path="*" element={null} />
    </Routes>,
  );
}

export const sentTo = (requests: Array<{ url: string; body: RequestBody }>, url: string) =>
  requests.filter((request) => request.url === `/api/v1/${url}`).map((request) => request.body);

export const location = () => screen.getByTestId("location").textContent;
export const supplierRow = (name: string) => within(screen.getByRole("button", { name: new RegExp(name) }).closest("tr") as HTMLElement);
