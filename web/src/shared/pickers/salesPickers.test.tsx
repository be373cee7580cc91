import { recordViewRequest } from "@vornhal/model/requests";
import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { serveByPath, type RequestBody } from "@/core/service/serveByPath.testing";
import type { ScriptedReply } from "@/core/service/testAdapter";
import { AdditionalChargeAutocomplete } from "./AdditionalChargeAutocomplete";
import { ContactPersonSearch } from "./ContactPersonSearch";
import { MakeSelector } from "./MakeSelector";
import { installIntersectionObserver, useControlledValue } from "./pickerTestHarness";

const MAKE_VIEW = recordViewRequest("make").path;
const A = { _id: "65a1c0de0000000000000007", name: "Tata Steel" };
const B = { _id: "65a1c0de0000000000000008", name: "Jindal" };
const HEAD_AB = "65a1c0de000000000000000b";
const HEAD_B = "65a1c0de000000000000000c";

const listed = (data: unknown): ScriptedReply => ({ status: 200, data: { success: true, data } });

beforeEach(() => {
  installIntersectionObserver();
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => vi.unstubAllGlobals());

describe("ContactPersonSearch", () => {
  it("without a customer is disabled and asks the service nothing, even for a preset value", async () => {
    const requests = serveByPath({});
    render(<ContactPersonSearch value="65a1c0de0000000000000016" onChange={() => {}} />);
    expect(screen.getByRole("button", { name: "Contact Person" })).toBeDisabled();
    await new Promise((settle) => setTimeout(settle, 20));
    expect(requests).toEqual([]);
  });

  it("with a customer lists that customer's persons by salutation and name", async () => {
    const requests = serveByPath({
      [recordViewRequest("contact-person").path]: listed([{ _id: "p1", salutation: "Mr.", firstName: "Vikram", lastName: "" }]),
    });
    render(<ContactPersonSearch customerId="c1" value="" onChange={() => {}} />);
    fireEvent.click(screen.getByRole("button", { name: "Contact Person" }));
    await screen.findByRole("option", { name: "Mr. Vikram" });
    expect(requests[0]!.body).toMatchObject({ type: "index", customerId: "c1", neededFields: "salutation firstName lastName _id" });
  });
});

function Makes({ head, spy }: { head: string; spy: (ids: string[]) => void }) {
  const controlled = useControlledValue<string[]>([A._id, B._id], spy);
  return <MakeSelector productHead={head} {...controlled} />;
}

const makesOfHead = (byHead: Record<string, ScriptedReply>) => (body: RequestBody) => byHead[body.productHead] ?? listed([]);

describe("MakeSelector", () => {
  it("keeps only the makes the new head allows when the head changes", async () => {
    serveByPath({ [MAKE_VIEW]: makesOfHead({ [HEAD_AB]: listed([A, B]), [HEAD_B]: listed([B]) }) });
    const spy = vi.fn();
    const { rerender } = render(<Makes head={HEAD_AB} spy={spy} />);
    await screen.findByText("Tata Steel");
    expect(spy).not.toHaveBeenCalled();

    rerender(<Makes head={HEAD_B} spy={spy} />);
    await waitFor(() => expect(spy).toHaveBeenCalledWith([B._id]));
    expect(screen.queryByText("Tata Steel")).not.toBeInTheDocument();
    expect(screen.getByText("Jindal")).toBeInTheDocument();
  });

  it("drops none of the chosen makes when the head's makes cannot be loaded", async () => {
    const requests = serveByPath({
      [MAKE_VIEW]: makesOfHead({ [HEAD_AB]: listed([A, B]), [HEAD_B]: { status: 500, data: { success: false, message: "Down" } } }),
    });
    const spy = vi.fn();
    const { rerender } = render(<Makes head={HEAD_AB} spy={spy} />);
    await screen.findByText("Jindal");
    rerender(<Makes head={HEAD_B} spy={spy} />);
    await waitFor(() => expect(requests.filter((request) => request.body.productHead === HEAD_B)).toHaveLength(1));
    await new Promise((settle) => setTimeout(settle, 20));
    expect(spy).not.toHaveBeenCalled();
    expect(screen.getAllByRole("button", { name: /^Remove / })).toHaveLength(2);
  });

  it("offers only makes not chosen yet, and shows a hint in place of the select when given one", async () => {
    serveByPath({
      [MAKE_VIEW]: (body: RequestBody) =>
        body.neededFields === "name _id" && body.index.end === 9999 ? listed([A, B]) : listed([A, B, { _id: "m3", name: "Supreme" }]),
    });
    const { rerender } = render(<MakeSelector productHead={HEAD_AB} value={[A._id]} onChange={() => {}} />);
    await screen.findByText("Tata Steel");
    fireEvent.click(screen.getByRole("button", { name: "Select makes" }));
    const list = await screen.findByRole("listbox");
    await within(list).findByRole("option", { name: "Supreme" });
    expect(within(list).queryByRole("option", { name: "Tata Steel" })).not.toBeInTheDocument();

    rerender(<MakeSelector productHead={HEAD_AB} value={[A._id]} onChange={() => {}} disabledHint="Choose a product code first" />);
    expect(screen.getByText("Choose a product code first")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Select makes" })).not.toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Remove Tata Steel" })).toBeInTheDocument();
  });
});

describe("AdditionalChargeAutocomplete", () => {
  it("labels a taxed charge type with its rate and an untaxed one by its title, and passes what it carries", async () => {
    const requests = serveByPath({
      [recordViewRequest("additional-charge").path]: listed([
        { _id: "f", title: "Freight", taxRateInPercentage: 18, allowNegative: false },
        { _id: "r", title: "Rebate", allowNegative: true },
      ]),
    });
    const onChange = vi.fn();
    render(<AdditionalChargeAutocomplete value="" onChange={onChange} />);
    fireEvent.click(screen.getByRole("button", { name: "Select charge type" }));
    await screen.findByRole("option", { name: "Freight (18%)" });
    fireEvent.click(screen.getByRole("option", { name: "Rebate" }));
    expect(onChange).toHaveBeenCalledWith("r", { title: "Rebate", taxRateInPercentage: 0, allowNegative: true });
    expect(requests[0]!.body).toEqual({ type: "index", index: { start: 0, end: 20 } });

    fireEvent.click(screen.getByRole("button", { name: "Select charge type" }));
    fireEvent.change(screen.getByPlaceholderText("Search select charge type…"), { target: { value: "  frei " } });
    await waitFor(() => expect(requests.at(-1)!.body).toEqual({ type: "index", index: { start: 0, end: 20 }, query: "frei" }));
  });
});
