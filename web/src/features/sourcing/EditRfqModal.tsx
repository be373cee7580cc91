import { useEffect, useState } from "react";
import { showModalImperative } from "@/core/modals";
import { Button, ConfirmDialog, SafeHtml, showToast } from "@/shared/kit";
import { RecipientChips, type PerSendRecipients, type RecipientEntry } from "@/shared/mail";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { fetchInvitationRecipients, removeCartLine, saveInvitationRecipients } from "./rfqCartRequests";
import type { CartLine, CartSupplier } from "./rfqCart";
import { SupplierManageRecipientsModal } from "./SupplierManageRecipientsModal";

export type EditRfqModalProps = {
  eventId: string;
  group: CartSupplier;
  /** `database.viewSupplierList`. */
  canSearchCp: boolean;
  onChanged: () => void;
  onClose: () => void;
  /** Opens this vendor's own files. */
  openAttachments: (invitationId: string) => void;
};

const asEntries = (addresses: readonly string[]): RecipientEntry[] => addresses.map((email) => ({ email, label: email }));

/** The stored addresses, each keeping the label picked for the same address (compared without case). */
export const withPickedLabels = (stored: readonly string[], picked: readonly RecipientEntry[]): RecipientEntry[] =>
  stored.map((email) => ({ email, label: picked.find((entry) => entry.email.toLowerCase() === email.toLowerCase())?.label ?? email }));

/** "<total> total · <f> firm, <a> added", one side left out when it is empty. */
export function recipientSummary(firm: number, added: number): string {
  const parts = [firm ? `${firm} firm` : "", added ? `${added} added` : ""].filter(Boolean).join(", ");
  return `${firm + added} total · ${parts}`;
}

function RecipientBlock({ title, firm, added }: { title: string; firm: string[]; added: RecipientEntry[] }) {
  if (!firm.length && !added.length) return null;
  return (
    <div className="flex flex-col gap-1">
      <h4 className="text-sm font-medium">
        {title} <span className="text-xs font-normal text-muted">{recipientSummary(firm.length, added.length)}</span>
      </h4>
      {firm.length ? (
        <div title="Always included via firm defaults" className="flex flex-col gap-1">
          <span className="text-xs text-muted">Firm</span>
          <RecipientChips entries={asEntries(firm)} />
        </div>
      ) : null}
      {added.length ? (
        <div className="flex flex-col gap-1">
          <span className="text-xs text-muted">For this send</span>
          <RecipientChips entries={added} />
        </div>
      ) : null}
    </div>
  );
}

/** One vendor's share of the open RFQ: its contact, extra recipients, files and lines. */
export function EditRfqModal({ eventId, group, canSearchCp, onChanged, onClose, openAttachments }: EditRfqModalProps) {
  const [firm, setFirm] = useState<{ cc: string[]; bcc: string[] }>({ cc: [], bcc: [] });
  const [extra, setExtra] = useState<PerSendRecipients>({ cc: [], bcc: [] });
  const [lines, setLines] = useState<CartLine[]>(group.lines);
  const [removing, setRemoving] = useState<string>();
  const [menuOpen, setMenuOpen] = useState(false);

  useEffect(() => {
    void fetchInvitationRecipients(eventId, group.invitationId).then((info) => {
      if (!info) return;
      setFirm({ cc: info.ccList, bcc: info.bccList });
      setExtra({ cc: asEntries(info.invitationCc), bcc: asEntries(info.invitationBcc) });
    });
  }, [eventId, group.invitationId]);

  const editRecipients = async () => {
    setMenuOpen(false);
    const picked = await showModalImperative<PerSendRecipients>(
      (res) => (
        <SupplierManageRecipientsModal
          res={res}
          supplierId={group.supplierId}
          supplierName={group.supplierName}
          canSearchCp={canSearchCp}
          initialCc={extra.cc}
          initialBcc={extra.bcc}
          firmCcList={firm.cc}
          firmBccList={firm.bcc}
          firmDocument="RFQ"
        />
      ),
      { size: "xl" },
    );
    if (!picked) return;
    setExtra(picked);
    const saved = await saveInvitationRecipients(
      eventId,
      group.invitationId,
      picked.cc.map((entry) => entry.email),
      picked.bcc.map((entry) => entry.email),
    );
    if (!saved.ok) return void showToast(saved.message, { variant: "danger" });
    setExtra({ cc: withPickedLabels(saved.overrideCc, picked.cc), bcc: withPickedLabels(saved.overrideBcc, picked.bcc) });
    onChanged();
  };

  const remove = async (line: CartLine) => {
    const last = lines.length === 1;
    const confirmed = await showModalImperative<boolean>(
      (res) => (
        <ConfirmDialog
          title="Remove Product"
          description={`Remove ${line.productCodeName} from ${group.supplierName}?${last ? " This is the last item — the supplier will be dropped from the cart." : ""}`}
          confirmLabel="Remove"
          danger
          res={res}
        />
      ),
      { size: "sm", closeOnBackdropClick: false },
    );
    if (!confirmed) return;
    setRemoving(line.lineItemId);
    const result = await removeCartLine(eventId, line.lineItemId, group.invitationId);
    setRemoving(undefined);
    if (!result.ok) return void showToast(result.message || "Failed to remove", { variant: "danger" });
    const left = lines.filter((kept) => kept.lineItemId !== line.lineItemId);
    setLines(left);
    onChanged();
    if (left.length === 0) onClose();
  };

  const added = extra.cc.length + extra.bcc.length;
  const columns: ColumnDescriptor<CartLine>[] = [
    { key: "product", label: "Product", render: (line) => line.productCodeName },
    { key: "qty", label: "Qty", render: (line) => `${line.quantity} ${line.unitName}` },
    { key: "make", label: "Make", render: (line) => line.makes.map((make) => make.name).join(", ") || "—" },
    {
      key: "remove",
      label: "",
      render: (line) => (
        <Button size="sm" variant="ghost" isDisabled={removing === line.lineItemId} onPress={() => void remove(line)}>
          Remove
        </Button>
      ),
    },
  ];

  return (
    <div className="flex flex-col gap-4 p-6">
      <div className="relative flex items-center justify-between">
        <h2 className="text-xl font-semibold">Edit RFQ</h2>
        <Button variant="secondary" onPress={() => setMenuOpen((open) => !open)}>
          Options
        </Button>
        {menuOpen ? (
          <span className="absolute top-full right-0 z-10 flex flex-col rounded-lg border border-border bg-surface p-1 shadow">
            <Button
              variant="ghost"

              onPress={() => {
                setMenuOpen(false);
                openAttachments(group.invitationId);
              }}
            >
              Attachments
            </Button>
            <Button variant="ghost" onPress={() => void editRecipients()}>
              Recipients{added ? <span className="ml-1 rounded-full bg-accent/20 px-1.5 text-xs">+{added}</span> : null}
            </Button>
          </span>
        ) : null}
      </div>
      <div className="grid gap-3 sm:grid-cols-2">
        <section className="rounded-xl border border-border p-4 text-sm">
          <h3 className="font-medium">Supplier</h3>
          <p>Name: {group.supplierName}</p>
          <p>
            Items: {lines.length} {lines.length === 1 ? "item" : "items"}
          </p>
        </section>
        <section className="rounded-xl border border-border p-4 text-sm">
          <h3 className="font-medium">Contact Person</h3>
          <p>Name: {group.contactPersonName ?? "—"}</p>
          <p>Email: {group.contactPersonEmail ?? "—"}</p>
        </section>
      </div>
      {added ? (
        <section className="flex flex-col gap-2 rounded-xl border border-border p-4">
          <div className="flex items-center justify-between">
            <h3 className="font-medium">Recipients for this RFQ</h3>
            <Button size="sm" variant="ghost" onPress={() => void editRecipients()}>
              Edit
            </Button>
          </div>
          <RecipientBlock title="CC" firm={firm.cc} added={extra.cc} />
          <RecipientBlock title="BCC" firm={firm.bcc} added={extra.bcc} />
        </section>
      ) : null}
      <DataTable
        id={`supplier-edit-${group.supplierId}`}
        columns={columns}
        data={lines}
        keyExtractor={(line) => line.lineItemId}
        emptyMessage="No items left for this supplier."
        expandedRowRenderer={(line) => (
          <div className="flex flex-col gap-1 text-sm">
            <span className="font-medium">Description</span>
            <SafeHtml html={line.description} fallback="— no description —" />
          </div>
        )}
      />
    </div>
  );
}
