import { isQuotationMailAddress } from "@vornhal/model/records";
import { X } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { fieldBoxClass } from "@/shared/forms";
import { Button } from "@/shared/kit";
import type { ContactRow } from "./contactPersonSearch";
import { FIRM_DEFAULT_NOTICE, isInList, toggleRecipient, type PerSendRecipients, type RecipientEntry, type ToggleResult } from "./recipientLists";
import { NO_CONTACT_ACCESS, useContactSearch } from "./useContactSearch";

export type QuotationRecipientsModalProps = {
  res: ModalResolve<PerSendRecipients>;
  customerId?: string;
  customerName?: string;
  /** `database.viewCPList`. */
  canSearchCp: boolean;
  initialCc: RecipientEntry[];
  initialBcc: RecipientEntry[];
  firmCc: string[];
  firmBcc: string[];
};

type Kind = "cc" | "bcc";
const KIND_LABEL: Record<Kind, string> = { cc: "CC", bcc: "BCC" };
const NOTICE_MS = 2500;

const contactName = (contact: ContactRow) =>
  [contact.salutation, contact.firstName, contact.lastName].map((part) => part?.trim() ?? "").filter(Boolean).join(" ") || contact.email?.trim() || "—";

function ContactCard({ customerId, canSearchCp, isTicked, onToggle }: { customerId?: string; canSearchCp: boolean; isTicked: (kind: Kind, email: string) => "firm" | "send" | undefined; onToggle: (kind: Kind, entry: RecipientEntry) => void }) {
  const [query, setQuery] = useState("");
  const searching = Boolean(customerId) && canSearchCp;
  const search = useContactSearch(customerId, query, searching);
  if (!customerId) return <p className="text-sm text-muted">Customer not linked — use the custom email field below.</p>;
  if (!canSearchCp) return <p className="text-sm text-muted">{NO_CONTACT_ACCESS}</p>;
  const empty = query.trim() ? "No matches for this customer." : "No contact persons yet for this customer.";
  return (
    <div className="flex flex-col gap-2">
      <input className={fieldBoxClass()} aria-label="Search contact persons" placeholder="Search contact persons…" value={query} onChange={(event) => setQuery(event.target.value)} />
      {search.loading ? <p className="text-sm text-muted">Loading…</p> : null}
      {!search.loading && search.error ? <p className="text-sm text-danger">{search.error}</p> : null}
      {!search.loading && !search.error && search.rows.length === 0 ? <p className="text-sm text-muted">{empty}</p> : null}
      <ul className="flex flex-col divide-y divide-border">
        {search.rows.map((contact) => {
          const email = contact.email?.trim() ?? "";
          const valid = isQuotationMailAddress(email);
          return (
            <li key={contact._id} className="flex items-center justify-between gap-3 py-2 text-sm">
              <span className="flex min-w-0 flex-col">
                <span className="font-medium">{contactName(contact)}</span>
                <span className="truncate text-muted">{email || "no email on file"}</span>
              </span>
              <span className="flex gap-1">
                {(["cc", "bcc"] as const).map((kind) => {
                  const ticked = valid ? isTicked(kind, email) : undefined;
                  const label = KIND_LABEL[kind];
                  const title = ticked === "firm" ? `Always ${label}'d via firm defaults` : ticked ? `Remove from ${label}` : `Add to ${label}`;
                  return (
                    <Button key={kind} size="sm" variant={ticked ? "primary" : "secondary"} isDisabled={!valid} aria-label={`${label} ${contactName(contact)}`} onPress={() => onToggle(kind, { email, label: contactName(contact) })}>
                      <span title={title}>{ticked ? `✓ ${label}` : label}</span>
                    </Button>
                  );
                })}
              </span>
            </li>
          );
        })}
      </ul>
    </div>
  );
}

function Chips({ entries, onRemove }: { entries: readonly RecipientEntry[]; onRemove?: (entry: RecipientEntry) => void }) {
  return (
    <ul className="flex flex-wrap gap-1">
      {entries.map((entry) => (
        <li key={entry.email.toLowerCase()} className="flex items-center gap-1 rounded-full border border-border px-2 py-0.5 text-xs">
          <span>
            {entry.label}
            {entry.label !== entry.email ? ` <${entry.email}>` : ""}
          </span>
          {onRemove ? (
            <button type="button" aria-label={`Remove ${entry.email}`} onClick={() => onRemove(entry)}>
              <X className="size-3" aria-hidden />
            </button>
          ) : null}
        </li>
      ))}
    </ul>
  );
}

/** "Manage Recipients": CC and BCC addresses added for one send, on top of the firm's fixed lists. */
export function QuotationRecipientsModal({ res, customerId, customerName, canSearchCp, initialCc, initialBcc, firmCc, firmBcc }: QuotationRecipientsModalProps) {
  const [lists, setLists] = useState<PerSendRecipients>({ cc: initialCc, bcc: initialBcc });
  const [notice, setNotice] = useState<string>();
  const [custom, setCustom] = useState("");
  const [customError, setCustomError] = useState<string>();
  const noticeTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(noticeTimer.current), []);
  const firm = { cc: firmCc, bcc: firmBcc };

  /** Applies a toggle; the firm-default notice shows for 2.5 s. */
  const toggle = (kind: Kind, entry: RecipientEntry): ToggleResult => {
    const result = toggleRecipient(entry, lists[kind], firm[kind]);
    if (result.kind === "changed") setLists((previous) => ({ ...previous, [kind]: result.list }));
    if (result.kind === "firmDefault") {
      setNotice(FIRM_DEFAULT_NOTICE);
      clearTimeout(noticeTimer.current);
      noticeTimer.current = setTimeout(() => setNotice(undefined), NOTICE_MS);
    }
    return result;
  };
  const toggleContact = (kind: Kind, entry: RecipientEntry) => {
    const result = toggle(kind, entry);
    if (result.kind === "full") setNotice(result.message);
  };
  const isTicked = (kind: Kind, email: string) => (isInList(email, firm[kind]) ? "firm" : isInList(email, lists[kind]) ? "send" : undefined);
  const addCustom = (kind: Kind) => {
    const email = custom.trim();
    if (!isQuotationMailAddress(email)) return setCustomError("Enter a valid email address.");
    const result = toggle(kind, { email, label: email });
    setCustomError(result.kind === "full" ? result.message : undefined);
    if (result.kind === "changed") setCustom("");
  };
  const added = lists.cc.length + lists.bcc.length;
  const firmEntries = (addresses: string[]) => addresses.map((email) => ({ email, label: email }));

  return (
    <div className="flex flex-col gap-5 p-6">
      <div>
        <h2 className="text-xl font-semibold">Manage Recipients</h2>
        <p className="text-sm text-muted">{customerName?.trim() ? `Contacts of ${customerName.trim()}` : "Customer contact persons"}</p>
      </div>
      {notice ? (
        <p role="status" className="rounded-lg bg-warning/15 px-3 py-2 text-sm">
          {notice}
        </p>
      ) : null}
      <section className="rounded-xl border border-border p-4">
        <ContactCard customerId={customerId} canSearchCp={canSearchCp} isTicked={isTicked} onToggle={toggleContact} />
      </section>
      <section className="flex flex-col gap-2 rounded-xl border border-border p-4">
        <h3 className="font-medium">Add a custom email</h3>
        <p className="text-xs text-muted">For addresses not on record — a partner, a one-off colleague, etc.</p>
        <div className="flex gap-2">
          <input
            className={fieldBoxClass(customError)}
            type="email"
            aria-label="Custom email"
            value={custom}
            onChange={(event) => {
              setCustom(event.target.value);
              setCustomError(undefined);
            }}
            onKeyDown={(event) => {
              if (event.key !== "Enter") return;
              event.preventDefault();
              addCustom("cc");
            }}
          />
          <Button variant="secondary" onPress={() => addCustom("cc")}>
            CC
          </Button>
          <Button variant="secondary" onPress={() => addCustom("bcc")}>
            BCC
          </Button>
        </div>
        {customError ? <p className="text-xs text-danger">{customError}</p> : null}
      </section>
      {(["cc", "bcc"] as const).map((kind) => (
        <section key={kind} aria-label={`${KIND_LABEL[kind]} for this send`} className="flex flex-col gap-1">
          <h3 className="font-medium">
            {KIND_LABEL[kind]} <span className="text-xs font-normal text-muted">{lists[kind].length ? `${lists[kind].length} added for this send` : "None added for this send."}</span>
          </h3>
          <Chips entries={lists[kind]} onRemove={(entry) => setLists((previous) => ({ ...previous, [kind]: previous[kind].filter((existing) => existing !== entry) }))} />
        </section>
      ))}
      {firmCc.length || firmBcc.length ? (
        <section className="flex flex-col gap-1 rounded-xl bg-surface-secondary p-4">
          <h3 className="font-medium">Always included (firm defaults)</h3>
          <p className="text-xs text-muted">These are sent on every quotation and can't be removed here. Ask an admin to edit them under firm settings.</p>
          {firmCc.length ? <Chips entries={firmEntries(firmCc)} /> : null}
          {firmBcc.length ? <Chips entries={firmEntries(firmBcc)} /> : null}
        </section>
      ) : null}
      <div className="flex justify-end">
        <Button onPress={() => res(lists)}>{added ? `Done (${added} added)` : "Done"}</Button>
      </div>
    </div>
  );
}
