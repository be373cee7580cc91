import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { allowedSendingAccount, emailAccountKind, emailPolicyKind, resolveSendingAccounts } from "../src/mail/sending-accounts.ts";
import { RecordStore } from "../src/store/record-store.ts";

const FIRM = "65a1c0de0000000000000001";
const USER = "65a1c0de0000000000000013";

/** A firm with two firm accounts (one invalid), the user's own account and another user's. */
function firmWithAccounts(rule?: Record<string, unknown>) {
  const store = new RecordStore();
  const account = (_id: string, fields: Record<string, unknown>) =>
    store.insert(emailAccountKind, { _id, firmId: FIRM, emailAddress: `${_id}@x.example`, isValid: true, ...fields });
  account("firmA", { ownerType: "firm" });
  account("firmB", { ownerType: "firm", isValid: false });
  account("mine", { ownerType: "user", ownerUserId: USER });
  account("theirs", { ownerType: "user", ownerUserId: "65a1c0de0000000000000014" });
  if (rule) store.insert(emailPolicyKind, { firmId: FIRM, policies: { quotationSend: rule } });
  return store;
}

const offered = (store: RecordStore) => resolveSendingAccounts(store, FIRM, USER, "quotationSend").map((account) => account._id);

describe("sending accounts by the firm's policy", () => {
  it("offers what each mode allows", () => {
    const cases: Array<[string, Record<string, unknown> | undefined, string[]]> = [
      ["no stored rule: the user's own", undefined, ["mine"]],
      ["fixed", { mode: "fixed", fixedAccountId: "firmA", allowPersonal: true }, ["firmA"]],
      ["firm-any", { mode: "firm-any", allowedFirmAccountIds: ["firmA", "firmB", "mine"] }, ["firmA", "firmB"]],
      ["hybrid without personal", { mode: "hybrid", allowedFirmAccountIds: ["firmB"], allowPersonal: false }, ["firmB"]],
      ["hybrid with personal", { mode: "hybrid", allowedFirmAccountIds: ["firmA"], allowPersonal: true }, ["firmA", "mine"]],
      ["an unknown mode reads as the default", { mode: "anyone" }, ["mine"]],
    ];
    for (const [label, rule, expected] of cases) assert.deepEqual(offered(firmWithAccounts(rule)), expected, label);
  });

  it("lets a send use only an offered, valid account", () => {
    const store = firmWithAccounts({ mode: "firm-any", allowedFirmAccountIds: ["firmA", "firmB"] });
    assert.equal(allowedSendingAccount(store, FIRM, USER, "quotationSend", "firmA")?.ownerType, "firm");
    assert.equal(allowedSendingAccount(store, FIRM, USER, "quotationSend", "firmB"), undefined, "invalid");
    assert.equal(allowedSendingAccount(store, FIRM, USER, "quotationSend", "mine"), undefined, "not allowed by the rule");
    assert.equal(allowedSendingAccount(store, FIRM, USER, "purchaseOrderSend", "firmA"), undefined, "another use case's default");
  });
});
