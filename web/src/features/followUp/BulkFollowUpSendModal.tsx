import type { MailUseCase } from "@vornhal/model/mail/mailPolicy";
import { useState } from "react";
import type { JsonRequest } from "@vornhal/model/requests";
import type { z } from "zod";
import { sendRequest } from "@/core/service";
import { ChoiceField } from "@/shared/forms";
import { Button, showToast } from "@/shared/kit";
import { capitalFollowUps, queuedMessage } from "./followUpTexts";
import { useSendingAccounts } from "./useSendingAccounts";

/** Where a page's follow-ups go: its request, the field naming the records and the sending policy's use case. */
export type FollowUpSendTarget = {
  request: JsonRequest<z.ZodType, z.ZodType<{ queued: number; skipped: unknown[] }>>;
  idsField: string;
  useCase: MailUseCase;
  /** The paragraph under the title. */
  explanation: string;
  /** Shown when the policy allows no account. */
  noAccountText: string;
  /** Put before "Follow-up" in the title only, such as "PO". */
  titleQualifier?: string;
};

type BulkFollowUpSendModalProps = {
  ids: readonly string[];
  target: FollowUpSendTarget;
  /** Closes with true once the follow-ups were queued. */
  onClose: (queued?: boolean) => void;
};

/** Picks the sending account and queues one follow-up per chosen record. */
export function BulkFollowUpSendModal({ ids, target, onClose }: BulkFollowUpSendModalProps) {
  const { accountId, setAccountId, choices, noneAllowed, pickable } = useSendingAccounts(target.useCase);
  const [busy, setBusy] = useState(false);
  const count = ids.length;

  const send = async () => {
    if (!accountId) {
      showToast("Pick an email account to send from.", { variant: "danger" });
      return;
    }
    setBusy(true);
    const result = await sendRequest(
      target.request,
      { [target.idsField]: ids, emailAccountId: accountId },
      { fallback: "Failed to queue follow-ups." },
    );
    setBusy(false);
    if (!result.ok) {
      showToast(result.message || "Failed to queue follow-ups.", { variant: "danger" });
      return;
    }
    showToast(queuedMessage(result.data.queued, result.data.skipped.length), { variant: "success" });
    onClose(true);
  };

  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">{`Send ${count} ${target.titleQualifier ? `${target.titleQualifier} ` : ""}${capitalFollowUps(count)}?`}</h2>
      <p className="text-sm text-muted">{target.explanation}</p>
      <ChoiceField label="Send from:" value={accountId} choices={choices} onChange={setAccountId} disabled={!pickable} />
      {noneAllowed ? <p className="text-sm text-danger">{target.noAccountText}</p> : null}
      <div className="flex justify-end gap-2">
        <Button variant="secondary" onPress={() => onClose(false)}>
          Cancel
        </Button>
        <Button onPress={() => void send()} isLoading={busy} isDisabled={!accountId}>
          {`Send ${count} ${capitalFollowUps(count)}`}
        </Button>
      </div>
    </div>
  );
}
