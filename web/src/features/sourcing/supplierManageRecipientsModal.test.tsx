import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { SupplierManageRecipientsModal, type SupplierManageRecipientsModalProps } from "./SupplierManageRecipientsModal";

const SUPPLIER = "65a1c0de0000000000000011";
const CONTACTS: PathReply = {
  status: 200,
  data: {
    success: true,
    data: [
      { _id: "c1", name: "Ravi Reddy", email: "ravi@deccan.example" },
      { _id: "c2", name: "No Mail" },
    ],
  },
};

function show(props: Partial<SupplierManageRecipientsModalProps> = {}, contacts: PathReply = CONTACTS) {
  serveByPath({ "/api/v1/records/supplier-contact-person/view": contacts });
  const res = vi.fn();
  render(
    <SupplierManageRecipientsModal
      res={res}
      supplierId={SUPPLIER}
      supplierName="Deccan"
      canSearchCp
      initialCc={[]}
      initialBcc={[]}
      firmCcList={["desk@firm.example"]}
      firmBccList={[]}
      firmDocument="RFQ"
      {...props}
    />,
  );
  return res;
}

const addCustom = (address: string, kind: "CC" | "BCC" = "CC") => {
  fireEvent.change(screen.getByRole("textbox", { name: "Custom email" }), { target: { value: address } });
  fireEvent.click(screen.getByRole("button", { name: kind }));
};

describe("supplier mail recipients", () => {
  it("toggles typed addresses without case, refusing a firm CC address in CC only, and resolves both lists", () => {
    const res = show();
    addCustom("a@b");
    expect(screen.getByText("Enter a valid email address.")).toBeInTheDocument();
    addCustom("A@X.COM");
    addCustom("a@x.com");
    expect(screen.getAllByText("None added for this send.")).toHaveLength(2);
    addCustom("DESK@firm.example");
    expect(screen.getByText("This address is already in the firm's default list — always sent automatically.")).toBeInTheDocument();
    addCustom("desk@firm.example", "BCC");
    expect(
      screen.getByText("These are sent on every RFQ and can't be removed here. Ask an admin to edit them under firm settings."),
    ).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Done (1 added)" }));
    expect(res).toHaveBeenCalledWith({ cc: [], bcc: [{ email: "desk@firm.example", label: "desk@firm.example" }] });
  });

  it("lists the supplier's contacts, labels a pick by name and disables a contact without an address", async () => {
    const res = show();
    await screen.findByText("Ravi Reddy");
    expect(screen.getByText("no email on file")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "CC No Mail" })).toBeDisabled();
    fireEvent.click(screen.getByRole("button", { name: "BCC Ravi Reddy" }));
    fireEvent.click(screen.getByRole("button", { name: "Done (1 added)" }));
    expect(res).toHaveBeenCalledWith({ cc: [], bcc: [{ email: "ravi@deccan.example", label: "Ravi Reddy" }] });
  });

  it("says why contacts cannot be searched", async () => {
    const cases: Array<[Partial<SupplierManageRecipientsModalProps>, PathReply, string]> = [
      [
        {},
        { status: 403, data: { success: false, message: "Forbidden" } },
        "You don't have access to supplier contact persons — use the custom email field below.",
      ],
      [{}, { status: 500, data: { success: false, message: "Broken" } }, "Failed to load supplier contact persons."],
      [{ canSearchCp: false }, CONTACTS, "You don't have access to supplier contact persons — use the custom email field below."],
      [{ supplierId: undefined }, CONTACTS, "Supplier not linked — use the custom email field below."],
    ];
    for (const [props, reply, text] of cases) {
      show(props, reply);
      await waitFor(() => expect(screen.getByText(text)).toBeInTheDocument());
      cleanup();
    }
  });
});
