import { ChevronDown, X } from "lucide-react";
import { useState, type ReactNode } from "react";
import { mergeClassNames } from "@/core/theme";
import { formatCurrency, formatDateLong, MISSING } from "@/shared/format";
import { SafeHtml } from "@/shared/kit";
import { StatusChip } from "@/features/sourcing";
import { formatLifecycleTime } from "@/features/sourcing/LifecycleHistoryModal";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { quotationVersions, versionCountText, type QuotationVersion, type QuotationVersionSource } from "./revisionVersions";

export type QuotationRevisionHistoryProps = {
  /** The invitation's `quotationHistory`. */
  history: readonly QuotationVersionSource[] | null | undefined;
  currentQuotation: QuotationVersionSource | null | undefined;
  /** The names of the vendor's lines. */
  products: ReadonlyArray<{ _id: string; productCodeName: string }>;
  onClose: () => void;
};

type VersionLine = NonNullable<QuotationVersionSource["lines"]>[number];

const orDash = (value: ReactNode) => (value === null || value === undefined || value === "" ? MISSING : value);
const isPortal = (quotation: QuotationVersionSource) => quotation.submittedVia === "token";

function Fact({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex flex-col">
      <span className="text-xs text-muted">{label}</span>
      <span className="text-sm">{children}</span>
    </div>
  );
}

function VersionDetails({ quotation, products }: { quotation: QuotationVersionSource; products: QuotationRevisionHistoryProps["products"] }) {
  const nameOf = (lineItemId: string) => products.find((product) => product._id === lineItemId)?.productCodeName || MISSING;
  const bid = (line: VersionLine, text: string) => (line.isNoBid ? MISSING : text);
  const columns: ColumnDescriptor<VersionLine>[] = [
    { key: "product", label: "Product", render: (line) => nameOf(line.lineItemId) },
    { key: "rate", label: "Rate", render: (line) => bid(line, formatCurrency(line.rate)) },
    { key: "tax", label: "Tax%", render: (line) => bid(line, `${line.taxRatePercent ?? 0}%`) },
    { key: "discount", label: "Disc%", render: (line) => bid(line, `${line.discountPercent ?? 0}%`) },
    { key: "remarks", label: "Remarks", render: (line) => <SafeHtml html={line.remarks} fallback={MISSING} /> },
    { key: "noBid", label: "No Bid", render: (line) => (line.isNoBid ? <StatusChip color="danger">No-bid</StatusChip> : MISSING) },
  ];
  const files = quotation.attachments?.length ?? 0;
  return (
    <div className="flex flex-col gap-3 px-4 pb-4">
      <div className="grid grid-cols-2 gap-3 md:grid-cols-3">
        <Fact label="Quotation No">{orDash(quotation.quotationNo)}</Fact>
        <Fact label="Date of Offer">{quotation.dateOfOffer ? formatDateLong(quotation.dateOfOffer) : MISSING}</Fact>
        <Fact label="Payment Terms">{orDash(quotation.paymentTerms)}</Fact>
        <Fact label="Delivery Days">{orDash(quotation.deliveryDays)}</Fact>
        <Fact label="Validity Days">{orDash(quotation.validityDays)}</Fact>
        <Fact label="Attachments">{files > 0 ? files : "None"}</Fact>
      </div>
      {quotation.notes ? <Fact label="Notes">{quotation.notes}</Fact> : null}
      <h4 className="text-sm font-medium">Line Items</h4>
      <DataTable columns={columns} data={[...(quotation.lines ?? [])]} keyExtractor={(line) => line.lineItemId} />
    </div>
  );
}

function VersionRow({
  version,
  open,
  onToggle,
  products,
}: {
  version: QuotationVersion;
  open: boolean;
  onToggle: () => void;
  products: QuotationRevisionHistoryProps["products"];
}) {
  const { quotation } = version;
  const portal = isPortal(quotation);
  return (
    <li className="rounded-xl border border-border">
      <button type="button" aria-expanded={open} className="flex w-full flex-wrap items-center gap-2 px-4 py-3 text-left text-sm" onClick={onToggle}>
        <span className="font-semibold">{`Version ${version.number}`}</span>
        {version.isCurrent ? <StatusChip color="success">Current</StatusChip> : null}
        <span className="text-muted">
          {formatLifecycleTime(quotation.submittedAt)}
          {" · Via "}
          {portal ? "Supplier Portal" : "Staff"}
          {quotation.submittedByName ? ` (${quotation.submittedByName})` : ""}
        </span>
        <StatusChip color={portal ? "accent" : "default"}>{portal ? "Portal" : "Staff"}</StatusChip>
        <ChevronDown className={mergeClassNames("ml-auto size-4 transition-transform", open && "rotate-180")} aria-hidden />
      </button>
      {open ? <VersionDetails quotation={quotation} products={products} /> : null}
    </li>
  );
}

/** Every submitted version of a vendor's quotation, newest first; one opens at a time. */
export function QuotationRevisionHistory({ history, currentQuotation, products, onClose }: QuotationRevisionHistoryProps) {
  const versions = quotationVersions(history, currentQuotation);
  const [openNumber, setOpenNumber] = useState<number | null>(versions[0]?.number ?? null);
  return (
    <div className="flex flex-col gap-4 p-6">
      <div className="flex items-center gap-2">
        <h2 className="text-xl font-semibold">Quotation History</h2>
        <span className="text-sm text-muted">{versionCountText(versions.length)}</span>
        <button type="button" aria-label="Close" className="ml-auto text-muted hover:text-foreground" onClick={onClose}>
          <X className="size-5" aria-hidden />
        </button>
      </div>
      {versions.length === 0 ? (
        <p className="text-sm text-muted">No revision history available.</p>
      ) : (
        <ul className="flex flex-col gap-2">
          {versions.map((version) => (
            <VersionRow
              key={version.number}
              version={version}
              products={products}
              open={openNumber === version.number}
              onToggle={() => setOpenNumber((current) => (current === version.number ? null : version.number))}
            />
          ))}
        </ul>
      )}
    </div>
  );
}
