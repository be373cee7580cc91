import type { MailUseCase, SendingAccount } from "@vornhal/model/mail/mailPolicy";
import { useEffect, useState } from "react";
import { showToast } from "@/shared/kit";
import { fetchValidSendingAccounts, sendingAccountLabel } from "@/shared/mail/sendingAccounts";

export type AccountsState = { status: "loading" | "ready" | "failed"; list: SendingAccount[] };

function accountPlaceholder(accounts: AccountsState): string {
  if (accounts.status === "loading") return "Loading accounts…";
  return accounts.list.length === 0 ? "No email accounts available" : "Pick an account";
}

/**
 * The valid accounts of a use case and the one picked, preselected when it is the only one;
 * `choices` lists them for a select, after its placeholder.
 */
export function useSendingAccounts(useCase: MailUseCase) {
  const [accounts, setAccounts] = useState<AccountsState>({ status: "loading", list: [] });
  const [accountId, setAccountId] = useState("");

  useEffect(() => {
    let live = true;
    void fetchValidSendingAccounts(useCase).then((result) => {
      if (!live) return;
      if (!result.ok) {
        setAccounts({ status: "failed", list: [] });
        showToast("Failed to load email accounts.", { variant: "danger" });
        return;
      }
      setAccounts({ status: "ready", list: result.data });
      if (result.data.length === 1) setAccountId(result.data[0]!._id);
    });
    return () => {
      live = false;
    };
  }, [useCase]);

  const choices = [
    { value: "", label: accountPlaceholder(accounts) },
    ...accounts.list.map((account) => ({ value: account._id, label: sendingAccountLabel(account) })),
  ];
  const noneAllowed = accounts.status === "ready" && accounts.list.length === 0;
  return { accounts, accountId, setAccountId, choices, noneAllowed, pickable: accounts.status === "ready" && accounts.list.length > 0 };
}
