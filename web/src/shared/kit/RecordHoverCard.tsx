import { Tooltip } from "@heroui/react";
import { Info } from "lucide-react";
import { useState } from "react";
import { loadRecordTooltip, type RecordTooltip, type TooltipKind } from "./recordTooltipCache";
import { truncateText } from "./TruncatedTooltip";

export type RecordHoverCardProps = { id?: string | null; name?: string | null; maxLength?: number; isToolTipDisabled?: boolean };

type CardState = { status: "idle" | "loading" | "failed" } | { status: "loaded"; data: RecordTooltip };

function RecordHoverCard({ kind, id, name, maxLength = 25, isToolTipDisabled }: RecordHoverCardProps & { kind: TooltipKind }) {
  const { shown } = truncateText(name, maxLength);
  const [card, setCard] = useState<CardState>({ status: "idle" });
  if (!id || isToolTipDisabled) return <span>{shown}</span>;

  const open = () => {
    if (card.status === "loaded" || card.status === "loading") return;
    setCard({ status: "loading" });
    loadRecordTooltip(kind, id).then(
      (data) => setCard({ status: "loaded", data }),
      () => setCard({ status: "failed" }),
    );
  };
  const loaded = card.status === "loaded" ? card.data : null;
  return (
    <span className="inline-flex items-center gap-1">
      <span>{shown}</span>
      <Tooltip delay={150} onOpenChange={(isOpen) => isOpen && open()}>
        <Tooltip.Trigger aria-label="Details" className="inline-flex text-muted" onMouseEnter={open}>
          <Info className="size-3.5" aria-hidden />
        </Tooltip.Trigger>
        <Tooltip.Content placement="right" className="text-xs">
          {card.status === "loading" ? <p>Loading…</p> : null}
          <p>
            <span className="font-semibold">Name :</span> {loaded?.name || name?.trim() || "—"}
          </p>
          <p>
            <span className="font-semibold">GST : </span>
            {loaded?.gstNumber || "—"}
          </p>
        </Tooltip.Content>
      </Tooltip>
    </span>
  );
}

export function SupplierDetailHoverTooltip(props: RecordHoverCardProps) {
  return <RecordHoverCard kind="supplier" {...props} />;
}

export function CustomerDetailHoverTooltip(props: RecordHoverCardProps) {
  return <RecordHoverCard kind="customer" {...props} />;
}
