import type { PurchaseOrderLineRead } from "@vornhal/model/records/purchaseOrderRecords";
import { formatCurrency, MISSING } from "@/shared/format";
import { isBlankHtml, SafeHtml } from "@/shared/kit";
import { Tag } from "@/features/sales/InfoCard";
import { DataTable, type ColumnDescriptor } from "@/shared/table";

const percent = (value: number | null | undefined) => `${value ?? 0}%`;
const textOr = (value: string | null | undefined) => value?.trim() || MISSING;

const columns: ColumnDescriptor<PurchaseOrderLineRead>[] = [
  { key: "head", label: "Head", render: (line) => textOr(line.nameOfProductHead) },
  { key: "code", label: "Code", render: (line) => textOr(line.nameOfProductCode) },
  {
    key: "qty",
    label: "Qty",
    render: (line) =>
      [line.quantity, line.shortformOfUnit || line.nameOfUnit].filter((part) => part !== null && part !== undefined && part !== "").join(" "),
  },
  { key: "price", label: "Price / Unit", render: (line) => formatCurrency(line.pricePerUnit ?? 0) },
  { key: "discount", label: "Discount", render: (line) => percent(line.discountInPercentage) },
  { key: "tax", label: "Tax", render: (line) => percent(line.taxRateInPercentage) },
];

/** The make, HSN code and description under a line; the description is outside HTML and shown only sanitised. */
function LineDetails({ line }: { line: PurchaseOrderLineRead }) {
  const makes = (line.makeDetails ?? []).map((make) => make.name?.trim()).filter((name): name is string => Boolean(name));
  const hsn = line.hsnCode === null || line.hsnCode === undefined || line.hsnCode === "" ? MISSING : String(line.hsnCode);
  return (
    <dl className="grid grid-cols-[max-content_1fr] gap-x-4 gap-y-2 px-4 py-3 text-sm">
      <dt className="text-muted">Make</dt>
      <dd className="flex flex-wrap gap-1">{makes.length ? makes.map((name) => <Tag key={name}>{name}</Tag>) : MISSING}</dd>
      <dt className="text-muted">HSN Code</dt>
      <dd>{hsn}</dd>
      <dt className="text-muted">Custom Description</dt>
      <dd className="min-w-0 break-words">{isBlankHtml(line.description) ? MISSING : <SafeHtml html={line.description} fallback={MISSING} />}</dd>
    </dl>
  );
}

/** The order's lines; each row expands to its make, HSN code and description. */
export function PurchaseOrderProducts({ lines }: { lines: PurchaseOrderLineRead[] }) {
  return (
    <section className="flex flex-col gap-2">
      <h3 className="text-base font-semibold">Products</h3>
      <DataTable
        id="purchase-order-view-products"
        columns={columns}
        data={lines}
        keyExtractor={(line) => line._id ?? `${line.idOfProductCode}-${lines.indexOf(line)}`}
        emptyMessage="No products added."
        expandedRowRenderer={(line) => <LineDetails line={line} />}
      />
    </section>
  );
}
