import { productHeadAddRequest, productHeadUpdateRequest, recordViewRequest } from "@vornhal/model/requests";
import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import type { ServiceResult } from "@/core/service";
import { showModalImperative } from "@/core/modals";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { showToast } from "@/shared/kit";
import { serveByPath } from "@/core/service/serveByPath.testing";
import type { OpenWhereUsedOptions } from "@/features/whereUsed";
import { ProductHeadForm } from "./ProductHeadForm";
import { saveProductHead } from "./saveProductHead";
import { transferRefusalMessages } from "./transferRefusal";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
// The pieces of other folders stand in as plain inputs, so the form's own rules are what is tested here.
vi.mock("@/features/editors", () => ({
  SimpleLexicalEditor: ({ value, onChange }: { value?: string; onChange?: (json: string) => void }) => (
    <textarea aria-label="Default Description" defaultValue={value} onChange={(event) => onChange?.(event.target.value)} />
  ),
  ...(() => {
    class ConversionError extends Error {}
    // A text holding "unconvertible" fails, as a converter failure would.
    const checked = (convert: (text: string) => string) => (text: string) => {
      if (text.includes("unconvertible")) throw new ConversionError("failed");
      return convert(text);
    };
    return {
      ConversionError,
      lexicalStateToHtmlChecked: checked((state) => (state ? `<p>${state}</p>` : "")),
      htmlToLexicalStateChecked: checked((html) => html.replace(/<\/?p>/g, "")),
    };
  })(),
}));
vi.mock("@/features/masterRecords", async (original) => ({
  ...(await original<typeof import("@/features/masterRecords")>()),
  UnitSelector: ({ selectedIds, onChange, error }: { selectedIds: string[]; onChange: (ids: string[]) => void; error?: string }) => (
    <div>
      <button type="button" onClick={() => onChange([...selectedIds, METRE])}>
        pick Metre
      </button>
      <output aria-label="chosen units">{selectedIds.join(",")}</output>
      {error ? <span>{error}</span> : null}
    </div>
  ),
  MakeMultiSelect: () => null,
}));

const METRE = "65a1c0de0000000000000004";
const HEAD_ID = "65a1c0de000000000000000b";

const input = (label: string) => screen.getByLabelText(label) as HTMLInputElement;
const type = (label: string, value: string) => fireEvent.change(input(label), { target: { value } });
/** Opens the form in the modal stack; `closed` settles with the modal's result. */
async function openForm(props: { _id?: string } = {}) {
  renderWithModalStack("/data-entry/products");
  const closed = showModalImperative<boolean>((res) => <ProductHeadForm {...props} res={res} />);
  await screen.findByRole("tablist");
  return { closed };
}
/** What an add or update of a head answers: the stored head. */
const ok = { status: 200, data: { success: true, data: { _id: HEAD_ID, name: "MS Pipes" } } };
const storedHead = (patch: object = {}) => ({
  status: 200,
  data: {
    success: true,
    data: {
      _id: HEAD_ID,
      name: "MS Pipes",
      externalDisplayHead: "",
      allowedUnit: [METRE],
      allowedMakes: [],
      defaultDescription: "<p>ERW pipe</p>",
      defaultHSNcode: 7306,
      isHSNcodeSameForAllCodes: true,
      defaultTaxRate: 18,
      isTaxRateSameForAllCodes: false,
      ...patch,
    },
  },
});

beforeEach(() => vi.mocked(showToast).mockClear());

describe("head form", () => {
  it("copies the name into an untouched external name and sends the description as HTML", async () => {
    const requests = serveByPath({ [productHeadAddRequest.path]: ok });
    const { closed } = await openForm();
    type("Product Head Name", "Valves");
    expect(input("External Display Name").value).toBe("Valves");
    fireEvent.change(screen.getByLabelText("Default Description"), { target: { value: "Gate valve" } });
    fireEvent.click(screen.getByRole("tab", { name: "Units & Makes" }));
    fireEvent.click(screen.getByRole("button", { name: "pick Metre" }));
    fireEvent.click(screen.getByRole("button", { name: "+ Add Product Head" }));
    await expect(closed).resolves.toBe(true);
    expect(requests[0]!.body).toMatchObject({
      name: "Valves",
      externalDisplayHead: "Valves",
      defaultDescription: "<p>Gate valve</p>",
      allowedUnit: [METRE],
      defaultHSNcode: 0,
      defaultTaxRate: 0,
    });
    expect(showToast).toHaveBeenCalledWith("Product head added successfully!", { variant: "success" });
  });

  it("stops copying once the external name was typed, and never copies over a stored one", async () => {
    await openForm();
    type("External Display Name", "Own name");
    type("Product Head Name", "Valves");
    expect(input("External Display Name").value).toBe("Own name");

    serveByPath({ [recordViewRequest("product-head").path]: storedHead({ externalDisplayHead: "Mild Steel Pipes" }) });
    void showModalImperative<boolean>((res) => <ProductHeadForm _id={HEAD_ID} res={res} />);
    await screen.findByDisplayValue("Mild Steel Pipes");
    const names = screen.getAllByLabelText("Product Head Name");
    fireEvent.change(names[names.length - 1]!, { target: { value: "MS Pipes 2" } });
    expect(screen.getByDisplayValue("Mild Steel Pipes")).toBeInTheDocument();
  });

  it.each([
    [
      "a description that does not convert on save",
      "<p>ERW pipe</p>",
      "unconvertible edit",
      "The description could not be converted. Nothing was saved; the stored description is kept.",
    ],
    [
      "a stored description that did not load",
      "<p>unconvertible</p>",
      undefined,
      "The stored description could not be loaded. Saving is blocked so that it is not overwritten.",
    ],
  ])("refuses to save %s, with a clear error, and sends nothing", async (_case, stored, typed, message) => {
    await openForm();
    const requests = serveByPath({ [recordViewRequest("product-head").path]: storedHead({ defaultDescription: stored }) });
    void showModalImperative<boolean>((res) => <ProductHeadForm _id={HEAD_ID} res={res} />);
    await screen.findByDisplayValue("MS Pipes");
    if (typed) fireEvent.change(screen.getAllByLabelText("Default Description").at(-1)!, { target: { value: typed } });
    fireEvent.click(screen.getByRole("button", { name: "Save Changes" }));
    expect(await screen.findByText(message)).toBeVisible();
    expect(showToast).toHaveBeenCalledWith(message, { variant: "danger" });
    expect(requests.filter((request) => request.url.endsWith("/update"))).toHaveLength(0);
  });

  it("shows the tab of the first failing field and sends nothing", async () => {
    const requests = serveByPath({});
    await openForm();
    fireEvent.click(screen.getByRole("button", { name: "+ Add Product Head" }));
    expect(await screen.findByText("Name is required")).toBeVisible();
    expect(screen.getByRole("tab", { name: "Details" })).toHaveAttribute("aria-selected", "true");

    type("Product Head Name", "Valves");
    fireEvent.click(screen.getByRole("button", { name: "+ Add Product Head" }));
    await waitFor(() => expect(screen.getByRole("tab", { name: "Units & Makes" })).toHaveAttribute("aria-selected", "true"));
    expect(screen.getByText("At least one unit is required")).toBeVisible();
    expect(requests).toHaveLength(0);
  });

  it("asks 'I understand the risk' on CASCADE_REQUIRED and only then resends with allowCascade", async () => {
    let updates = 0;
    const requests = serveByPath({
      [recordViewRequest("product-head").path]: storedHead(),
      [productHeadUpdateRequest.path]: () =>
        ++updates === 1 ? { status: 400, data: { success: false, code: "CASCADE_REQUIRED", message: "Codes differ" } } : ok,
    });
    const { closed } = await openForm({ _id: HEAD_ID });
    await screen.findByDisplayValue("7306");
    type("Default HSN Code", "7304");
    fireEvent.click(screen.getByRole("button", { name: "Save Changes" }));

    const dialog = (await screen.findByText("Cascade Warning")).closest("div")!;
    const confirm = within(dialog).getByRole("button", { name: "Confirm Update" });
    expect(confirm).toBeDisabled();
    fireEvent.click(within(dialog).getByLabelText("I understand the risk"));
    fireEvent.click(confirm);

    await expect(closed).resolves.toBe(true);
    const sent = requests.filter((request) => request.url.endsWith("/update")).map((request) => request.body);
    expect(sent.map((body) => body.allowCascade)).toEqual([undefined, true]);
    expect(sent[1]).toMatchObject({ _id: HEAD_ID, defaultHSNcode: 7304, defaultDescription: "<p>ERW pipe</p>" });
    expect(showToast).toHaveBeenCalledWith("Product head and related items updated successfully!", { variant: "success" });
  });
});

describe("update-conflict protocol", () => {
  const refusal = (status: number, code: string, data: object = {}): ServiceResult<unknown> => ({
    ok: false,
    status,
    code,
    message: "refused",
    data,
  });
  const breakdown = { buckets: [{ sourceKey: "ProductCode", total: 2 }] };

  /** Runs a save whose first answer is `first`; the where-used modal proceeds when `proceed` is set. */
  async function run(
    first: ServiceResult<unknown>,
    { proceed = false, confirm = true, retry = { ok: true } as Partial<ServiceResult<unknown>> } = {},
  ) {
    const send = vi.fn(async (allowCascade: boolean, fallback: string) =>
      allowCascade ? ({ data: null, message: fallback, ...retry } as ServiceResult<unknown>) : first,
    );
    const shown: OpenWhereUsedOptions[] = [];
    const saved = await saveProductHead({
      send,
      confirmCascade: async () => confirm,
      openWhereUsed: async (options) => {
        shown.push(options);
        if (proceed && options.onProceed) await options.onProceed();
      },
    });
    return { saved, resent: send.mock.calls.filter(([allowCascade]) => allowCascade).length, shown };
  }

  it("blocks on a unit in use, naming the first removed unit, and never resends", async () => {
    const { saved, resent, shown } = await run(refusal(409, "UNIT_IN_USE", { removedSet: ["u1", "u2"], breakdown }), { proceed: true });
    expect([saved, resent]).toEqual([false, 0]);
    expect(shown[0]).toMatchObject({ target: "ProductUnit", id: "u1", name: "the removed unit(s)", mode: "block", initialBreakdown: breakdown });
    expect(shown[0]!.onProceed).toBeUndefined();
  });

  it.each([
    ["closed", false, [false, 0]],
    ["proceeded", true, [true, 1]],
  ] as const)("warns on a make in use; %s, it saves only after proceeding", async (_case, proceed, outcome) => {
    const { saved, resent, shown } = await run(refusal(409, "MEMBER_IN_USE", { removedSet: ["m1"], breakdown }), { proceed });
    expect([saved, resent]).toEqual(outcome);
    expect(shown[0]).toMatchObject({ target: "Make", id: "m1", name: "the removed make(s)", mode: "warn" });
    if (proceed) expect(showToast).toHaveBeenCalledWith("Product head updated successfully!", { variant: "success" });
  });

  it.each([
    ["declined", false, [false, 0]],
    ["confirmed", true, [true, 1]],
  ] as const)("cascades a fixed HSN / tax rate only when %s", async (_case, confirm, outcome) => {
    const { saved, resent, shown } = await run(refusal(400, "CASCADE_REQUIRED"), { confirm });
    expect([saved, resent]).toEqual(outcome);
    expect(shown).toHaveLength(0);
  });

  it.each([
    ["the make warning is closed", false, [false, 0]],
    ["both are agreed", true, [true, 1]],
  ] as const)("asks about a cascade and a make in use together, and saves only when %s", async (_case, proceed, outcome) => {
    const { saved, resent, shown } = await run(refusal(400, "CASCADE_REQUIRED", { hsn: true, removedSet: ["m1"], breakdown }), { proceed });
    expect([saved, resent]).toEqual(outcome);
    expect(shown).toHaveLength(1);
    expect(shown[0]).toMatchObject({ target: "Make", id: "m1", mode: "warn", initialBreakdown: breakdown });
  });

  it("tells a failed resend with the service's message, else the fixed text, and keeps the form open", async () => {
    const failedRetry = { ok: false, status: 500, code: undefined };
    const withoutMessage = await run(refusal(400, "CASCADE_REQUIRED"), { retry: failedRetry });
    expect(withoutMessage.saved).toBe(false);
    expect(showToast).toHaveBeenLastCalledWith("Failed to update product head after confirmation.", { variant: "danger" });
    await run(refusal(409, "MEMBER_IN_USE", { removedSet: ["m1"] }), { proceed: true, retry: { ...failedRetry, message: "Make is locked" } });
    expect(showToast).toHaveBeenLastCalledWith("Make is locked", { variant: "danger" });
  });

  it("treats a refusal in a 200 reply, or any other code, as a plain failure", async () => {
    for (const reply of [refusal(undefined as never, "UNIT_IN_USE"), refusal(409, "SOMETHING_ELSE")]) {
      const { saved, shown } = await run(reply);
      expect(saved).toBe(false);
      expect(shown).toHaveLength(0);
    }
    expect(showToast).toHaveBeenLastCalledWith("refused", { variant: "danger" });
  });
});

describe("transfer refusal messages", () => {
  it.each([
    [
      "two missing makes",
      { failedChecks: { allowedMakes: ["a", "b"] }, missingMakes: [{ name: "A" }, { name: "B" }] },
      [
        'The destination head doesn\'t allow the makes "A, B" that this code is used with in enquiries/orders. Add them to the destination head first.',
      ],
    ],
    [
      "one missing make",
      { failedChecks: { allowedMakes: ["a"] }, missingMakes: [{ name: "Tata Steel" }] },
      [
        'The destination head doesn\'t allow the make "Tata Steel" that this code is used with in enquiries/orders. Add it to the destination head first.',
      ],
    ],
    [
      "makes without names",
      { failedChecks: { allowedMakes: ["a"] }, missingMakes: [] },
      ["The destination head doesn't allow a make this code is used with in enquiries/orders. Add those makes to the destination head first."],
    ],
    [
      "unit, HSN and tax, and an empty make list",
      { failedChecks: { allowedUnit: true, allowedMakes: [], hsn: true, tax: true } },
      [
        "The destination head doesn't allow a unit this code uses. Add that unit to the destination head first.",
        "The destination head enforces a fixed HSN code that differs from this code's. Align the HSN before transferring.",
        "The destination head enforces a fixed tax rate that differs from this code's. Align the tax rate before transferring.",
      ],
    ],
    ["no failed checks", {}, []],
  ])("%s", (_case, data, messages) => {
    expect(transferRefusalMessages(data)).toEqual(messages);
  });
});
