import { useState } from "react";
import { SafeHtml } from "@/shared/kit";
import { HoverCard } from "@/features/sales/HoverCard";
import { Tag } from "@/features/sales/InfoCard";
import type { SalesOrderLine } from "../salesOrderTypes";
import { deliveredOf, lineLimit, productNameOf, type EntryMode } from "./entryRules";
import { fetchProductDetails, type ProductDetails } from "./entryRequests";

const unitText = (unit: SalesOrderLine["unit"]) => (typeof unit === "string" ? unit : (unit?.shortform ?? unit?.name ?? ""));

function DetailsCard({ line }: { line: SalesOrderLine & { _id: string } }) {
  const [details, setDetails] = useState<ProductDetails | "loading" | "failed" | undefined>(undefined);
  const load = () => {
    if (details !== undefined) return;
    setDetails("loading");
    void fetchProductDetails(line._id).then((result) => setDetails(result.ok ? (result.data ?? {}) : "failed"));
  };
  const loaded = typeof details === "object" ? details : undefined;
  const makes = loaded?.make ?? [];
  const hsn = line.hsnCode ?? loaded?.HSNCode;
  return (
    <HoverCard label={`Details of ${productNameOf(line)}`} openDelayMs={200} closeDelayMs={100} onOpen={load}>
      <div className="flex flex-col gap-2">
        <p className="font-semibold">Product Details</p>
        {details === "loading" ? <p className="text-muted">Loading…</p> : null}
        {details === "failed" ? <p className="text-danger">Failed to load product details</p> : null}
        {loaded ? (
          <dl className="grid grid-cols-[auto_1fr] gap-x-3 gap-y-1">
            <dt className="text-muted">Product Head</dt>
            <dd>{loaded.productHead || "—"}</dd>
            <dt className="text-muted">Description</dt>
            <dd>
              <SafeHtml html={line.description?.trim() ? line.description : (loaded.productDescription ?? "")} fallback="—" />
            </dd>
            <dt className="text-muted">HSN Code</dt>
            <dd>{hsn === undefined || hsn === null || hsn === "" ? "—" : String(hsn)}</dd>
            <dt className="text-muted">Make</dt>
            <dd className="flex flex-wrap gap-1">{makes.length > 0 ? makes.map((make) => <Tag key={make}>{make}</Tag>) : "—"}</dd>
          </dl>
        ) : null}
      </div>
    </HoverCard>
  );
}

/** One line of the product select: its code, an "In list" tag, what is left (or delivered) and its details card. */
export function ProductOption({ line, mode, inList }: { line: SalesOrderLine & { _id: string }; mode: EntryMode; inList: boolean }) {
  const unit = unitText(line.unit);
  const figure = mode === "delivery" ? `${lineLimit(line, mode)}${unit ? ` ${unit}` : ""} left` : `${deliveredOf(line)}/${line.quantity ?? 0} del'd`;
  return (
    <span className="flex w-full items-center gap-2">
      <span className="min-w-0 flex-1 truncate">{productNameOf(line)}</span>
      {inList ? <Tag tone="warning">In list</Tag> : null}
      <span className="text-xs text-muted">{figure}</span>
      <span onClick={(event) => event.stopPropagation()}>
        <DetailsCard line={line} />
      </span>
    </span>
  );
}
