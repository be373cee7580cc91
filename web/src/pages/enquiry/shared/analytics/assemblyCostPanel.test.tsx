import { assemblyCostComputeRequest } from "@vornhal/model/requests";
import { screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { AssemblyCostPanel } from "./AssemblyCostPanel";

const COMPUTE = assemblyCostComputeRequest.path;
const node = (name: string, directPrice: object | null, extra: object = {}) => ({
  type: "leaf",
  isCycleLeaf: false,
  children: [],
  productCodeRef: `code-${name}`,
  makeRef: "k",
  productCodeName: name,
  makeName: "Kirloskar",
  qty: 2,
  unitName: "m",
  directPrice,
  ...extra,
});
const tree = [
  node("Pipe", { highest: 400, latest: 396, lowest: 382 }),
  node(
    "Frame",
    { highest: 900, latest: 900, lowest: 900 },
    { type: "branch", qty: 1, unitName: "set", children: [node("Pump", null, { isCycleLeaf: true })] },
  ),
];
const computation = (makeRef: string) => ({
  tree,
  availableMakes: [
    { _id: "k", name: "Kirloskar" },
    { _id: "c", name: "Crompton" },
  ],
  selectedMakeRef: makeRef,
});

describe("assembly cost tab", () => {
  it("prices the tree by mode, tags the cycle, and recomputes for another make", async () => {
    const requests = serveByPath({ [COMPUTE]: (body) => ({ status: 200, data: { success: true, data: computation(body.makeRef ?? "k") } }) });
    renderWithModalStack("/enquiry/edit/1", <AssemblyCostPanel productCodeId="code" />);
    const row = async (name: string) => (await screen.findByText(name)).closest("tr")!;
    expect(await row("Pipe")).toHaveTextContent("₹400");
    expect(await row("Frame")).not.toHaveTextContent("₹900");
    expect(await row("Pump")).toHaveTextContent("cycle");
    expect(await row("Pump")).toHaveTextContent("Nil");

    await userEvent.selectOptions(screen.getByLabelText("Price Mode"), "lowest");
    expect(await row("Pipe")).toHaveTextContent("₹382");
    await userEvent.click(screen.getByRole("button", { name: "Collapse" }));
    expect(await row("Frame")).toHaveTextContent("₹900");
    expect(screen.queryByText("Pump")).toBeNull();

    await userEvent.selectOptions(screen.getByLabelText("Make"), "c");
    await screen.findByText("Pipe");
    expect(requests.map((request) => request.body)).toEqual([
      { productCodeRef: "code", makeRef: null },
      { productCodeRef: "code", makeRef: "c" },
    ]);
  });
});
