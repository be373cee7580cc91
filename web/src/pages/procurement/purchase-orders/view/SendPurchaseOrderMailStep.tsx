import type { SendingAccount } from "@vornhal/model/mail/mailPolicy";
import { recipientCountLine, sendingAccountLabel } from "@/features/documentSend";
import { fieldBoxClass } from "@/shared/forms";
import { Button } from "@/shared/kit";
import type { PerSendRecipients } from "@/shared/mail";
import type { PoRecipientInfo } from "./sendPurchaseOrderRequests";
import type { PoRecipientType } from "./sendPurchaseOrderRules";

type SendPurchaseOrderMailStepProps = {
  info: PoRecipientInfo;
  supplierCpEmail?: string | null;
  canPickRecipients: boolean;
  subject: string;
  onSubjectChange: (subject: string) => void;
  recipientType: PoRecipientType;
  onRecipientTypeChange: (type: PoRecipientType) => void;
  accounts: SendingAccount[];
  accountId: string;
  onAccountChange: (id: string) => void;
  perSend: PerSendRecipients;
  onOpenRecipients: () => void;
  busy: boolean;
  onSend: () => void;
};

const NO_ACCOUNT = "No email account configured. Configure one in Settings → Firm Customisation → Email Sending.";

/** The mail: extra recipients, the recipient where the firm lets the sender choose, subject, account and what goes out. */
export function SendPurchaseOrderMailStep(props: SendPurchaseOrderMailStepProps) {
  const { info, perSend, accounts } = props;
  const added = perSend.cc.length + perSend.bcc.length;
  const counts = [
    ["CC:", info.ccList.length, perSend.cc.length],
    ["BCC:", info.bccList.length, perSend.bcc.length],
  ] as const;
  const goingOut = counts.filter(([, firm, extra]) => firm + extra > 0);
  return (
    <div className="flex flex-col gap-4">
      <div className="flex justify-end">
        <Button variant="secondary" isDisabled={!props.canPickRecipients} onPress={props.onOpenRecipients}>
          Recipients
          {added ? <span className="ml-1 rounded-full bg-accent px-1.5 text-xs text-accent-foreground">+{added}</span> : null}
        </Button>
      </div>
      {info.mode === "hybrid" ? (
        <fieldset className="flex flex-col gap-1 text-sm">
          <legend className="mb-1 font-medium">Send to:</legend>
          {(
            [
              ["supplierCp", "Supplier Contact Person", props.supplierCpEmail?.trim() || "as per PO"],
              ["fixed", "Fixed mailbox", info.fixedEmail || "configured by admin"],
            ] as const
          ).map(([value, label, detail]) => (
            <label key={value} className="flex items-center gap-2">
              <input
                type="radio"
                name="po-send-recipient"
                checked={props.recipientType === value}
                onChange={() => props.onRecipientTypeChange(value)}
              />
              <span>{label}</span>
              <span className="text-xs text-muted">{detail}</span>
            </label>
          ))}
        </fieldset>
      ) : null}
      <label className="flex flex-col gap-1 text-sm">
        <span className="font-medium">Email Subject:</span>
        <input className={fieldBoxClass()} value={props.subject} onChange={(event) => props.onSubjectChange(event.target.value)} />
      </label>
      <label className="flex flex-col gap-1 text-sm">
        <span className="font-medium">Send From</span>
        <select
          className={fieldBoxClass()}
          value={props.accountId}
          disabled={accounts.length === 0}
          onChange={(event) => props.onAccountChange(event.target.value)}
        >
          {accounts.map((account) => (
            <option key={account._id} value={account._id}>
              {sendingAccountLabel(account)}
            </option>
          ))}
        </select>
        {accounts.length === 0 ? <span className="text-xs text-muted">{NO_ACCOUNT}</span> : null}
      </label>
      {goingOut.length ? (
        <div className="rounded-lg bg-surface-secondary px-3 py-2 text-sm">
          <p className="font-medium">Going out to</p>
          {goingOut.map(([label, firm, extra]) => (
            <p key={label}>{recipientCountLine(label, firm, extra)}</p>
          ))}
        </div>
      ) : null}
      <div className="flex justify-end">
        <Button isDisabled={props.busy || accounts.length === 0 || !props.accountId} onPress={props.onSend}>
          Send Purchase Order
        </Button>
      </div>
    </div>
  );
}
