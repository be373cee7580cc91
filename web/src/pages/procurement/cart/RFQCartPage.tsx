import type { SendingAccount } from "@vornhal/model/mail/mailPolicy";
import { useCallback, useEffect, useState } from "react";
import { useNavigate } from "react-router-dom";
import { globalLoader } from "@/core/loader";
import { fieldBoxClass } from "@/shared/forms";
import { Button, PageShell, showToast } from "@/shared/kit";
import { hasPermission, usePerm } from "@/shared/permissions";
import { openAttachmentsModal } from "@/features/masterRecords/attachments/openAttachmentsModal";
import { CartRows } from "./CartRows";
import type { CartView } from "@/features/sourcing";
import { fetchCart, fetchRfqSendingAccounts } from "./cartRequests";
import { closesLabel, counted } from "./cartSendRules";
import { editClosingDate, sendCart } from "./sendCart";

/** The firm's open RFQ: its vendors and lines, files, closing date and release. */
export default function RFQCartPage() {
  const navigate = useNavigate();
  const tree = usePerm();
  const canEdit = hasPermission(tree, "procurement.addToCart");
  const canSend = hasPermission(tree, "procurement.sendEnquiryToSupplier");
  const [cart, setCart] = useState<CartView | null>();
  const [accounts, setAccounts] = useState<SendingAccount[]>([]);
  const [accountId, setAccountId] = useState("");
  const [optionsOpen, setOptionsOpen] = useState(false);
  const [busy, setBusy] = useState(false);

  const load = useCallback(async () => {
    const token = globalLoader.show("Loading cart...");
    try {
      const result = await fetchCart();
      if (!result.ok) return showToast(result.message || "Failed to load cart", { variant: "danger" });
      setCart(result.data ?? null);
    } finally {
      globalLoader.hide(token);
    }
  }, []);

  useEffect(() => {
    void load();
    void fetchRfqSendingAccounts().then((list) => {
      setAccounts(list);
      if (list.length === 1) setAccountId(list[0]!._id);
    });
  }, [load]);

  if (!hasPermission(tree, "procurement.viewCart")) return <p className="p-6">You don&apos;t have permission to view the RFQ cart.</p>;
  // Nothing is drawn until the cart is read; a firm without an open cart (none yet, or just released) sees the empty state.
  if (cart === undefined) return null;

  const rows = cart?.suppliers ?? [];
  const send = async () => {
    setBusy(true);
    try {
      if (await sendCart(cart, accountId || undefined)) navigate("/procurement/enquiries");
    } finally {
      setBusy(false);
    }
  };
  const setClosingDate = async () => {
    setOptionsOpen(false);
    if (cart && (await editClosingDate(cart))) await load();
  };

  return (
    <PageShell
      title={
        <span className="flex items-center gap-3">
          <Button variant="ghost" onPress={() => navigate("/procurement/add")}>
            Add more
          </Button>
          RFQ Cart
          <span className="rounded-full bg-default/60 px-2 py-0.5 text-xs font-normal">
            {counted(cart?.lineItemCount ?? 0, "item")} · {counted(rows.length, "supplier")}
          </span>
        </span>
      }
      actions={
        cart && rows.length ? (
          <span className="relative flex gap-2">
            {cart.closingDate !== null ? (
              <Button variant="secondary" onPress={() => void setClosingDate()}>
                {closesLabel(cart.closingDate)}
              </Button>
            ) : null}
            {canEdit ? (
              <Button variant="secondary" onPress={() => setOptionsOpen((open) => !open)}>
                Options
              </Button>
            ) : null}
            {optionsOpen ? (
              <span className="absolute top-full right-0 z-10 flex flex-col rounded-lg border border-border bg-surface p-1 shadow">
                <Button
                  variant="ghost"

                  onPress={() => {
                    setOptionsOpen(false);
                    void openAttachmentsModal({ entityType: "sourcing-event", entityId: cart.eventId, size: "xl" });
                  }}
                >
                  Attachments
                </Button>
                <Button variant="ghost" onPress={() => void setClosingDate()}>
                  Closing date
                </Button>
              </span>
            ) : null}
          </span>
        ) : null
      }
    >
      {!cart || rows.length === 0 ? (
        <div className="flex flex-col items-center gap-3 p-10">
          <p>Your RFQ cart is empty.</p>
          <Button onPress={() => navigate("/procurement/add")}>Add to Cart</Button>
        </div>
      ) : (
        <div className="flex flex-col gap-4 px-6 pb-6">
          <CartRows eventId={cart.eventId} rows={rows} onChanged={() => void load()} />
          <div className="flex flex-wrap items-end justify-end gap-3">
            <label className="flex flex-col gap-1 text-sm">
              Send via
              <select className={fieldBoxClass()} value={accountId} onChange={(event) => setAccountId(event.target.value)}>
                <option value="">Select email account…</option>
                {accounts.map((account) => (
                  <option key={account._id} value={account._id}>
                    {account.emailAddress}
                  </option>
                ))}
              </select>
            </label>
            <Button isDisabled={!canSend || busy} onPress={() => void send()}>
              Send Enquiry
            </Button>
          </div>
          {canSend ? null : <p className="text-right text-sm text-muted">You don&apos;t have permission to send enquiries — ask an admin.</p>}
        </div>
      )}
    </PageShell>
  );
}
