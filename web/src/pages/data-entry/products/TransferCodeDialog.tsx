import { useState } from "react";
import { globalLoader } from "@/core/loader";
import { useModal, type ModalResolve } from "@/core/modals";
import type { DataResult } from "@/core/service";
import { Button, ConfirmDialog, showToast } from "@/shared/kit";
import { ProductCodeSearch, ProductHeadSearch } from "@/features/masterRecords";
import { productCodeRequests, productHeadRequests } from "../shared/products/productRequests";
import { transferRefusalMessages, type TransferRefusal } from "./transferRefusal";

const nameOf = async (read: Promise<DataResult<{ name?: string }>>, fallback: string) => {
  const reply = await read;
  return (reply.ok && reply.data?.name?.trim()) || fallback;
};

/** "Transfer Product Code": moves one code from its head to another; resolves true after a move. */
export function TransferCodeDialog({ res }: { res: ModalResolve<boolean> }) {
  const { showModal } = useModal();
  const [sourceHead, setSourceHead] = useState("");
  const [code, setCode] = useState("");
  const [destinationHead, setDestinationHead] = useState("");
  const [busy, setBusy] = useState(false);
  const sameHeads = Boolean(sourceHead) && sourceHead === destinationHead;

  const transfer = async () => {
    if (sameHeads) {
      showToast("Source and destination heads must be different.", { variant: "danger" });
      return;
    }
    setBusy(true);
    try {
      const [codeName, sourceName, destinationName] = await Promise.all([
        nameOf(productCodeRequests.byId(code, "name _id"), "this product code"),
        nameOf(productHeadRequests.byId(sourceHead, "name _id"), "the current head"),
        nameOf(productHeadRequests.byId(destinationHead, "name _id"), "the destination head"),
      ]);
      const confirmed = await showModal<boolean>(
        (resolve) => (
          <ConfirmDialog
            title="Confirm Transfer"
            description={
              <>
                Move {codeName} from {sourceName} to {destinationName}?
                <br />
                All enquiries, orders and other records linked to this code will now appear under {destinationName}. This does not change any
                historical amounts.
              </>
            }
            confirmLabel="Transfer"
            res={resolve}
          />
        ),
        { size: "md", closeOnBackdropClick: false },
      );
      if (!confirmed) return;
      const token = globalLoader.show("Transferring code...");
      const reply = await productHeadRequests.transferCode(code, sourceHead, destinationHead).finally(() => globalLoader.hide(token));
      if (reply.ok) {
        showToast("Product code transferred successfully.", { variant: "success" });
        res(true);
        return;
      }
      const messages = transferRefusalMessages(reply.data as TransferRefusal | undefined);
      if (messages.length === 0) showToast(reply.message, { variant: "danger" });
      for (const message of messages) showToast(message, { variant: "danger" });
    } finally {
      setBusy(false);
    }
  };

  return (
    <div className="flex flex-col gap-5 p-6">
      <div>
        <h2 className="text-xl font-semibold">Transfer Product Code</h2>
        <p className="mt-1 text-sm text-muted">
          Move a code from one head to another. The move is blocked if the destination head doesn&apos;t allow the code&apos;s units/makes or enforces
          a different HSN/tax.
        </p>
      </div>
      <section className="flex flex-col gap-3">
        <h3 className="text-sm font-semibold">Move from</h3>
        <div className="grid gap-3 sm:grid-cols-2">
          <ProductHeadSearch
            label="Source Head"
            placeholder="Search source head"
            value={sourceHead}
            onChange={(id) => {
              setSourceHead(id);
              setCode("");
            }}
          />
          <ProductCodeSearch
            key={sourceHead}
            label="Product Code"
            placeholder="Search code in source head"
            headId={sourceHead}
            value={code}
            onChange={setCode}
          />
        </div>
      </section>
      <section className="flex flex-col gap-3">
        <h3 className="text-sm font-semibold">Move to</h3>
        <ProductHeadSearch
          label="Destination Head"
          placeholder="Search destination head"
          value={destinationHead}
          onChange={setDestinationHead}
          error={sameHeads ? "Must differ from the source head" : undefined}
        />
      </section>
      <div className="flex justify-end gap-3">
        <Button variant="secondary" onPress={() => res(false)} isDisabled={busy}>
          Cancel
        </Button>
        <Button isDisabled={busy || !sourceHead || !code || !destinationHead || sameHeads} onPress={() => void transfer()}>
          Transfer Code
        </Button>
      </div>
    </div>
  );
}
