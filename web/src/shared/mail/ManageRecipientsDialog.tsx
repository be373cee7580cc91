import { isQuotationMailAddress } from "@vornhal/model/records";
import { X } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import type { ModalResolve } from "@/core/modals";
import type { DataResult } from "@/core/service";
import { fieldBoxClass } from "@/shared/forms";
import { Button } from "@/shared/kit";
import { FIRM_DEFAULT_NOTICE, isInList, toggleRecipient, type PerSendRecipients, type RecipientEntry, type ToggleResult } from "./recipientLists";
import { useContactSearch, type ContactRow } from "./useContactSearch";

type Kind = "cc" | "bcc";
const KIND_LABEL: Record<Kind, string> = { cc: "CC", bcc: "BCC" };
const NOTICE_MS = 2500;

/** Where the dialog finds the party's contact persons, and what it says about them. */
export type ContactSource<Row extends ContactRow> = {
  partyId?: string;
  canSearch: boolean;
  search: (partyId: string, query: string) => Promise<DataResult<Row[]>>;
  nameOf: (row: Row) => string;
  texts: { searchPlaceholder: string; noMatches: string; noneYet: string; notLinked: string; noAccess: string; failed: string };
};

export type ManageRecipientsDialogProps<Row extends ContactRow> = {
  res: ModalResolve<PerSendRecipients>;
  subtitle: string;
  contacts: ContactSource<Row>;
  initialCc: RecipientEntry[];
  initialBcc: RecipientEntry[];
  firmCc: string[];
  firmBcc: string[];
  /** The document the firm's fixed addresses go with, as in "sent on every quotation". */
  firmDocument: string;
  /** Show the custom field's firm-address refusal as the timed notice rather than as the field's error. */
  firmRefusalAsNotice?: boolean;
};

type Ticked = (kind: Kind, email: string) => "firm" | "send" | undefined;

function ContactCard<Row extends ContactRow>({
  contacts,
  isTicked,
  onToggle,
}: {
  contacts: ContactSource<Row>;
  isTicked: Ticked;
  onToggle: (kind: Kind, entry: RecipientEntry) => void;
}) {
  const [query, setQuery] = useState("");
  const { partyId, canSearch, texts } = contacts;
  const searching = Boolean(partyId) && canSearch;
  const search = useContactSearch(partyId, query, searching, contacts.search, texts);
  if (!partyId) return <p className="text-sm text-muted">{texts.notLinked}</p>;
  if (!canSearch) return <p className="text-sm text-muted">{texts.noAccess}</p>;
  return (
    <div className="flex flex-col gap-2">
      <div className="flex gap-2">
        <input
          className={fieldBoxClass()}
          aria-label="Search contact persons"
          placeholder={texts.searchPlaceholder}
          value={query}
          onChange={(event) => setQuery(event.target.value)}
        />
        {query ? (
          <Button size="sm" variant="ghost" aria-label="Clear search" onPress={() => setQuery("")}>
            <X className="size-4" aria-hidden />
          </Button>
        ) : null}
      </div>
      {search.loading ? <p className="text-sm text-muted">Loading…</p> : null}
      {!search.loading && search.error ? <p className="text-sm text-danger">{search.error}</p> : null}
      {!search.loading && !search.error && search.rows.length === 0 ? (
        <p className="text-sm text-muted">{query.trim() ? texts.noMatches : texts.noneYet}</p>
      ) : null}
      <ul className="flex flex-col divide-y divide-border">
        {search.rows.map((contact) => {
          const email = contact.email?.trim() ?? "";
          const valid = isQuotationMailAddress(email);
          const name = contacts.nameOf(contact);
          return (
            <li key={contact._id} className="flex items-center justify-between gap-3 py-2 text-sm">
              <span className="flex min-w-0 flex-col">
                <span className="font-medium">{name}</span>
                <span className="truncate text-muted">{email || "no email on file"}</span>
              </span>
              <span className="flex gap-1">
                {(["cc", "bcc"] as const).map((kind) => {
                  const ticked = valid ? isTicked(kind, email) : undefined;
                  const label = KIND_LABEL[kind];
                  const title = ticked === "firm" ? `Always ${label}'d via firm defaults` : ticked ? `Remove from ${label}` : `Add to ${label}`;
                  return (
                    <Button
                      key={kind}
                      size="sm"
                      variant={ticked ? "primary" : "secondary"}
                      isDisabled={!valid}
                      aria-label={`${label} ${name}`}
                      onPress={() => onToggle(kind, { email, label: name })}
                    >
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

export function RecipientChips({ entries, onRemove }: { entries: readonly RecipientEntry[]; onRemove?: (entry: RecipientEntry) => void }) {
  return (
    <ul className="flex flex-wrap gap-1">
      {entries.map((entry) => (
        <li key={entry.email.toLowerCase()} className="flex items-center gap-1 rounded-full border border-border px-2 py-0.5 text-xs">
          <span>
            {entry.label}
            {entry.label !== entry.email ? ` <${entry.email}>` : ""}
          </span>
          {onRemove ? (
            <button type="button" title="Remove" aria-label={`Remove ${entry.email}`} onClick={() => onRemove(entry)}>
              <X className="size-3" aria-hidden />
            </button>
          ) : null}
        </li>
      ))}
    </ul>
  );
}

/** "Manage Recipients": CC and BCC addresses added for one mail, on top of the firm's fixed lists. Writes nothing: "Done" resolves the lists. */
export function ManageRecipientsDialog<Row extends ContactRow>({
  res,
  subtitle,
  contacts,
  initialCc,
  initialBcc,
  firmCc,
  firmBcc,
  firmDocument,
  firmRefusalAsNotice = false,
}: ManageRecipientsDialogProps<Row>) {
  const [lists, setLists] = useState<PerSendRecipients>({ cc: initialCc, bcc: initialBcc });
  const [notice, setNotice] = useState<string>();
  const [custom, setCustom] = useState("");
  const [customError, setCustomError] = useState<string>();
  const noticeTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(noticeTimer.current), []);
  const firm = { cc: firmCc, bcc: firmBcc };

  const showNotice = (text: string) => {
    setNotice(text);
    clearTimeout(noticeTimer.current);
    noticeTimer.current = setTimeout(() => setNotice(undefined), NOTICE_MS);
  };
  const toggle = (kind: Kind, entry: RecipientEntry): ToggleResult => {
    const result = toggleRecipient(entry, lists[kind], firm[kind]);
    if (result.kind === "changed") setLists((previous) => ({ ...previous, [kind]: result.list }));
    return result;
  };
  /** A contact button's refusal shows under the lists for 2.5 s. */
  const toggleContact = (kind: Kind, entry: RecipientEntry) => {
    const result = toggle(kind, entry);
    if (result.kind === "firmDefault") showNotice(FIRM_DEFAULT_NOTICE);
    if (result.kind === "full") showNotice(result.message);
  };
  const isTicked: Ticked = (kind, email) => (isInList(email, firm[kind]) ? "firm" : isInList(email, lists[kind]) ? "send" : undefined);
  /** The custom field's refusal stays as its error until the field changes. */
  const addCustom = (kind: Kind) => {
    const email = custom.trim();
    if (!email) return;
    if (!isQuotationMailAddress(email)) return setCustomError("Enter a valid email address.");
    const result = toggle(kind, { email, label: email });
    if (result.kind === "firmDefault" && firmRefusalAsNotice) showNotice(FIRM_DEFAULT_NOTICE);
    setCustomError(result.kind === "full" ? result.message : result.kind === "firmDefault" && !firmRefusalAsNotice ? FIRM_DEFAULT_NOTICE : undefined);
    if (result.kind === "changed") setCustom("");
  };
  const added = lists.cc.length + lists.bcc.length;
  const firmEntries = (addresses: string[]) => addresses.map((email) => ({ email, label: email }));

  return (
    <div className="flex flex-col gap-5 p-6">
      <div>
        <h2 className="text-xl font-semibold">Manage Recipients</h2>
        <p className="text-sm text-muted">{subtitle}</p>
      </div>
      <section className="rounded-xl border border-border p-4">
        <ContactCard contacts={contacts} isTicked={isTicked} onToggle={toggleContact} />
      </section>
      <section className="flex flex-col gap-2 rounded-xl border border-border p-4">
        <h3 className="font-medium">Add a custom email</h3>
        <p className="text-xs text-muted">For addresses not on record — a partner, a one-off colleague, etc.</p>
        <div className="flex gap-2">
          <input
            className={fieldBoxClass(customError)}
            type="email"
            aria-label="Custom email"
            placeholder="name@example.com"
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
            {KIND_LABEL[kind]}{" "}
            <span className="text-xs font-normal text-muted">
              {lists[kind].length ? `${lists[kind].length} added for this send` : "None added for this send."}
            </span>
          </h3>
          <RecipientChips
            entries={lists[kind]}
            onRemove={(entry) => setLists((previous) => ({ ...previous, [kind]: previous[kind].filter((existing) => existing !== entry) }))}
          />
        </section>
      ))}
      {notice ? (
        <p role="status" className="rounded-lg bg-warning/15 px-3 py-2 text-sm">
          {notice}
        </p>
      ) : null}
      {firmCc.length || firmBcc.length ? (
        <section className="flex flex-col gap-1 rounded-xl bg-surface-secondary p-4">
          <h3 className="font-medium">Always included (firm defaults)</h3>
          <p className="text-xs text-muted">
            These are sent on every {firmDocument} and can't be removed here. Ask an admin to edit them under firm settings.
          </p>
          {firmCc.length ? <RecipientChips entries={firmEntries(firmCc)} /> : null}
          {firmBcc.length ? <RecipientChips entries={firmEntries(firmBcc)} /> : null}
        </section>
      ) : null}
      <div className="flex justify-end">
        <Button onPress={() => res(lists)}>{added ? `Done (${added} added)` : "Done"}</Button>
      </div>
    </div>
  );
}
