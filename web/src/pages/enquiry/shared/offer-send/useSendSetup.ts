import type { SendingAccount } from "@vornhal/model/mail/mailPolicy";
import { useEffect, useState } from "react";
import { fetchRecipientInfo, fetchSendingAccounts, type RecipientInfo } from "./offerSendRequests";

export type AccountsState = { status: "idle" | "loading" | "ready" | "failed"; list: SendingAccount[] };

const customerRecipients: RecipientInfo = { mode: "customer", fixedEmail: "", ccList: [], bccList: [], emailSubjectFixedText: "" };

/** The firm's recipient settings and, for senders, the accounts they may send from; a single account is chosen at once. */
export function useSendSetup(canSend: boolean) {
  const [recipientInfo, setRecipientInfo] = useState<RecipientInfo>(customerRecipients);
  const [accounts, setAccounts] = useState<AccountsState>({ status: canSend ? "loading" : "idle", list: [] });
  const [accountId, setAccountId] = useState("");

  useEffect(() => {
    let live = true;
    void fetchRecipientInfo().then((info) => live && info && setRecipientInfo(info));
    if (canSend) {
      void fetchSendingAccounts().then((result) => {
        if (!live) return;
        if (!result.ok) return setAccounts({ status: "failed", list: [] });
        setAccounts({ status: "ready", list: result.data });
        if (result.data.length === 1) setAccountId(result.data[0]!._id);
      });
    }
    return () => {
      live = false;
    };
  }, [canSend]);

  return { recipientInfo, accounts, accountId, setAccountId };
}
