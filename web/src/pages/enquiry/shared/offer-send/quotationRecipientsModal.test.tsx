import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { QuotationRecipientsModal, type QuotationRecipientsModalProps } from "./QuotationRecipientsModal";
import type { RecipientEntry } from "@/shared/mail";

const CUSTOMER = "65a1c0de000000000000000e";
const entries = (count: number): RecipientEntry[] =>
  Array.from({ length: count }, (_, i) => ({ email: `copy${i}@partner.example`, label: `copy${i}@partner.example` }));

function show(props: Partial<QuotationRecipientsModalProps> = {}, replies: Record<string, PathReply> = {}) {
  const requests = serveByPath({
    "/api/v1/records/contact-person/view": {
      status: 200,
      data: {
        success: true,
        data: [
          { _id: "c1", firstName: "Priya", lastName: "Nair", email: "priya@acme.example" },
          { _id: "c2", firstName: "No", lastName: "Mail" },
        ],
      },
    },
    ...replies,
  });
  const res = vi.fn();
  render(
    <QuotationRecipientsModal
      res={res}
      customerId={CUSTOMER}
      customerName="Acme"
      canSearchCp
      initialCc={[]}
      initialBcc={[]}
      firmCc={["desk@firm.example"]}
      firmBcc={[]}
      {...props}
    />,
  );
  return { res, requests };
}

const addCustom = (address: string, kind: "CC" | "BCC" = "CC") => {
  fireEvent.change(screen.getByRole("textbox", { name: "Custom email" }), { target: { value: address } });
  fireEvent.click(screen.getByRole("button", { name: kind }));
};

describe("per-send recipients", () => {
  it("refuses a 31st CC but still takes a BCC", () => {
    show({ initialCc: entries(30) });
    addCustom("one-more@partner.example");
    expect(screen.getByText("Maximum 30 custom addresses per list.")).toBeInTheDocument();
    expect(screen.getByText("30 added for this send")).toBeInTheDocument();
    addCustom("one-more@partner.example", "BCC");
    expect(screen.getByText("1 added for this send")).toBeInTheDocument();
  });

  it("leaves a firm CC address alone with the firm-default notice for 2.5 seconds", () => {
    vi.useFakeTimers();
    try {
      show();
      addCustom("DESK@firm.example");
      expect(screen.getByRole("status")).toHaveTextContent("This address is already in the firm's default list — always sent automatically.");
      expect(screen.getAllByText("None added for this send.")).toHaveLength(2);
      act(() => vi.advanceTimersByTime(2500));
      expect(screen.queryByRole("status")).toBeNull();
    } finally {
      vi.useRealTimers();
    }
  });

  it("checks the address form, then adds and removes, closing with both lists", () => {
    const { res } = show();
    for (const bad of ["a@b", "a b@c.example", "a@.bc"]) {
      addCustom(bad);
      expect(screen.getByText("Enter a valid email address.")).toBeInTheDocument();
    }
    addCustom("partner@ally.example");
    addCustom("second@ally.example", "BCC");
    fireEvent.click(screen.getByRole("button", { name: "Remove second@ally.example" }));
    fireEvent.click(screen.getByRole("button", { name: "Done (1 added)" }));
    expect(res).toHaveBeenCalledWith({ cc: [{ email: "partner@ally.example", label: "partner@ally.example" }], bcc: [] });
  });
});

describe("contact persons", () => {
  it("ticks a contact into CC, and searches 250 ms after the last key", async () => {
    const { requests } = show(
      {},
      {
        "/api/v1/records/contact-person/search": { status: 200, data: { success: true, data: [] } },
      },
    );
    fireEvent.click(await screen.findByRole("button", { name: "CC Priya Nair" }));
    expect(screen.getByText("Priya Nair <priya@acme.example>")).toBeInTheDocument();
    expect(screen.getByText("no email on file")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "BCC No Mail" })).toBeDisabled();

    fireEvent.change(screen.getByRole("textbox", { name: "Search contact persons" }), { target: { value: "pr" } });
    fireEvent.change(screen.getByRole("textbox", { name: "Search contact persons" }), { target: { value: "pri" } });
    expect(await screen.findByText("No matches for this customer.")).toBeInTheDocument();
    expect(requests.filter((request) => request.url.endsWith("/search")).map((request) => request.body.query)).toEqual(["pri"]);
  });

  it("explains a refusal of contact persons and a missing customer", async () => {
    show({}, { "/api/v1/records/contact-person/view": { status: 403, data: { success: false, message: "Forbidden" } } });
    expect(await screen.findByText("You don't have access to contact persons — use the custom email field below.")).toBeInTheDocument();
  });

  it("says so when no customer is linked", async () => {
    const { requests } = show({ customerId: undefined, customerName: undefined });
    expect(screen.getByText("Customer contact persons")).toBeInTheDocument();
    expect(screen.getByText("Customer not linked — use the custom email field below.")).toBeInTheDocument();
    await waitFor(() => expect(requests).toEqual([]));
  });
});
