import { recipientCountLine, sendingAccountLabel } from "@/features/documentSend";
import { fieldBoxClass } from "@/shared/forms";
import { Button } from "@/shared/kit";
import type { RecipientInfo } from "./offerSendRequests";
import type { PerSendRecipients } from "@/shared/mail";
import type { AccountsState } from "./useSendSetup";

export type RecipientType = "customer" | "fixed";

type SendStepProps = {
  canSend: boolean;
  canQueue: boolean;
  busy: boolean;
  mailSubject: string;
  onMailSubjectChange: (subject: string) => void;
  recipientInfo: RecipientInfo;
  contactEmail?: string;
  recipientType: RecipientType;
  onRecipientTypeChange: (type: RecipientType) => void;
  accounts: AccountsState;
  accountId: string;
  onAccountChange: (id: string) => void;
  perSend: PerSendRecipients;
  onOpenRecipients: () => void;
  onSend: () => void;
  onQueue: () => void;
};

const accountPlaceholder = (accounts: AccountsState) =>
  accounts.status === "loading" ? "Loading accounts…" : accounts.list.length === 0 ? "No email accounts available" : "Pick an account";

/** The mail's subject, recipients and sending account, then send or queue. */
export function SendStep(props: SendStepProps) {
  const { canSend, canQueue, recipientInfo, accounts, perSend } = props;
  const added = perSend.cc.length + perSend.bcc.length;
  return (
    <div className="flex flex-col gap-4">
      {canSend ? (
        <div className="flex justify-end">
          <Button variant="secondary" onPress={props.onOpenRecipients}>
            Recipients
            {added ? <span className="ml-1 rounded-full bg-accent px-1.5 text-xs text-accent-foreground">+{added}</span> : null}
          </Button>
        </div>
      ) : null}
      <label className="flex flex-col gap-1 text-sm">
        <span className="font-medium">Email Subject:</span>
        <input
          className={fieldBoxClass()}
          placeholder="Email subject line…"
          value={props.mailSubject}
          onChange={(event) => props.onMailSubjectChange(event.target.value)}
        />
      </label>
      {recipientInfo.mode === "hybrid" && canSend ? (
        <fieldset className="flex flex-col gap-1 text-sm">
          <legend className="mb-1 font-medium">Send to:</legend>
          {(
            [
              ["customer", "Contact person", props.contactEmail || "as per enquiry"],
              ["fixed", "Fixed mailbox", recipientInfo.fixedEmail || "configured by admin"],
            ] as const
          ).map(([value, label, detail]) => (
            <label key={value} className="flex items-center gap-2">
              <input
                type="radio"
                name="offer-send-recipient"
                checked={props.recipientType === value}
                onChange={() => props.onRecipientTypeChange(value)}
              />
              <span>{label}</span>
              <span className="text-xs text-muted">{detail}</span>
            </label>
          ))}
        </fieldset>
      ) : null}
      {canSend ? (
        <label className="flex flex-col gap-1 text-sm">
          <span className="font-medium">Send from:</span>
          <select
            className={fieldBoxClass()}
            value={props.accountId}
            disabled={accounts.status !== "ready" || accounts.list.length === 0}
            onChange={(event) => props.onAccountChange(event.target.value)}
          >
            <option value="">{accountPlaceholder(accounts)}</option>
            {accounts.list.map((account) => (
              <option key={account._id} value={account._id}>
                {sendingAccountLabel(account)}
              </option>
            ))}
          </select>
          {accounts.status === "failed" ? <span className="text-xs text-danger">Failed to load email accounts.</span> : null}
          {accounts.status === "ready" && accounts.list.length === 0 ? (
            <span className="text-xs text-muted">Ask an admin to configure a firm email account, or add a personal account in your profile.</span>
          ) : null}
        </label>
      ) : null}
      <div className="rounded-lg bg-surface-secondary px-3 py-2 text-sm">
        <p className="font-medium">Going out to</p>
        <p>{recipientCountLine("CC:", recipientInfo.ccList.length, perSend.cc.length)}</p>
        <p>{recipientCountLine("BCC:", recipientInfo.bccList.length, perSend.bcc.length)}</p>
      </div>
      <div className="flex justify-end gap-2">
        {canSend ? (
          <Button isDisabled={props.busy || accounts.status !== "ready" || accounts.list.length === 0} onPress={props.onSend}>
            Send Immediately
          </Button>
        ) : canQueue ? (
          <Button isDisabled={props.busy} onPress={props.onQueue}>
            Queue for Approval
          </Button>
        ) : null}
      </div>
    </div>
  );
}
