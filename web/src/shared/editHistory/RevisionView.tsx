import { formatCurrency } from "../format/numbers";
import { formatDateLong } from "../format/dates";
import { MISSING } from "../format/numbers";
import { SafeHtml } from "../kit/SafeHtml";
import { StatusChip } from "@/shared/kit/StatusChip";
import type { FieldRowDifference, LineDifference, RevisionDiff } from "./recordDiff";
import type { SnapshotLine } from "./snapshotLine";

const isEmpty = (value: unknown) => value === null || value === undefined || value === "" || (Array.isArray(value) && value.length === 0);
const plain = (value: unknown): string => (isEmpty(value) ? MISSING : String(value));
const percent = (value: unknown): string => (isEmpty(value) ? MISSING : `${String(value)}%`);
const makes = (value: unknown): string => (Array.isArray(value) && value.length ? value.join(", ") : MISSING);

/** How the record's detail rows are titled, and which of them hold dates. */
export type DetailsLayout = { title: string; dateRows: ReadonlySet<string> };

function DetailRows({ rows, layout }: { rows: FieldRowDifference[]; layout: DetailsLayout }) {
  const shown = (label: string, value: unknown): string => (layout.dateRows.has(label) && !isEmpty(value) ? formatDateLong(value) : plain(value));
  return (
    <section aria-label={layout.title} className="flex flex-col gap-2">
      <h3 className="font-semibold">{layout.title}</h3>
      <table className="w-full text-sm">
        <thead>
          <tr className="text-left text-muted">
            <th className="w-1/4 p-1" />
            <th className="p-1">Before</th>
            <th className="p-1">After</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <tr key={row.label} data-changed={row.changed || undefined} className={row.changed ? "bg-warning/10" : undefined}>
              <th scope="row" className="p-1 text-left font-medium">
                {row.label}
              </th>
              <td className={row.changed ? "p-1 text-danger line-through" : "p-1"}>{shown(row.label, row.before)}</td>
              <td className={row.changed ? "bg-success/10 p-1" : "p-1"}>{shown(row.label, row.after)}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </section>
  );
}

const FIELD_LABELS: [keyof SnapshotLine, string, (value: unknown) => string][] = [
  ["nameOfProductCode", "Product Name", plain],
  ["nameOfProductHead", "Product Head", plain],
  ["quantity", "Quantity", plain],
  ["pricePerUnit", "Price / Unit", formatCurrency],
  ["unit", "Unit", plain],
  ["discountInPercentage", "Discount", percent],
  ["taxRateInPercentage", "Tax Rate", percent],
  ["hsnCode", "HSN Code", plain],
];

function Figures({ line, title }: { line: SnapshotLine; title?: string }) {
  return (
    <div className="text-sm">
      {title ? <p className="font-medium">{title}</p> : null}
      <p>Qty: {isEmpty(line.quantity) ? MISSING : `${String(line.quantity)} ${line.unit ?? ""}`.trim()}</p>
      <p>Price: {formatCurrency(line.pricePerUnit)}</p>
      <p>Discount: {percent(line.discountInPercentage)}</p>
      <p>Tax: {percent(line.taxRateInPercentage)}</p>
    </div>
  );
}

const BADGES = {
  added: { text: "Added", color: "success", border: "border-success" },
  removed: { text: "Removed", color: "danger", border: "border-danger" },
  changed: { text: "Modified", color: "warning", border: "border-warning" },
  unchanged: { text: null, color: "default", border: "border-border" },
} as const;

function ProductCard({ row, position }: { row: LineDifference<SnapshotLine>; position: number }) {
  const line = (row.new ?? row.old)!;
  const badge = BADGES[row.status];
  const changed = new Set(row.changedFields);
  const descriptionChanged = changed.has("description");
  return (
    <li className={`flex flex-col gap-2 rounded-lg border-2 p-3 ${badge.border}`} data-status={row.status}>
      <div className="flex flex-wrap items-center gap-2">
        <span className="font-semibold">{line.nameOfProductCode || `Product #${position}`}</span>
        {line.nameOfProductHead ? <span className="text-muted">{line.nameOfProductHead}</span> : null}
        {badge.text ? <StatusChip color={badge.color}>{badge.text}</StatusChip> : null}
      </div>
      {row.status === "changed" && row.old && row.new ? (
        <>
          <div className="grid grid-cols-2 gap-2">
            <Figures line={row.old} title="Before" />
            <Figures line={row.new} title="After" />
          </div>
          <ul className="text-sm">
            {FIELD_LABELS.filter(([field]) => changed.has(field)).map(([field, label, shown]) => (
              <li key={field}>
                {label}: {shown(row.old![field])} → {shown(row.new![field])}
              </li>
            ))}
            {changed.has("makeNames") ? (
              <li>
                Make(s): {makes(row.old.makeNames)} → {makes(row.new.makeNames)}
              </li>
            ) : null}
          </ul>
          {descriptionChanged ? (
            <div className="grid grid-cols-2 gap-2 text-sm">
              <div>
                <p className="font-medium">Description (Before)</p>
                <SafeHtml html={row.old.description} fallback={MISSING} />
              </div>
              <div>
                <p className="font-medium">Description (After)</p>
                <SafeHtml html={row.new.description} fallback={MISSING} />
              </div>
            </div>
          ) : null}
        </>
      ) : row.status !== "removed" ? (
        <Figures line={line} />
      ) : null}
      {row.status !== "removed" ? (
        <div className="flex flex-col gap-1 text-sm">
          {line.makeNames?.length ? (
            <div className="flex flex-wrap gap-1">
              {line.makeNames.map((name) => (
                <StatusChip key={name} color="default">
                  {name}
                </StatusChip>
              ))}
            </div>
          ) : null}
          {descriptionChanged ? null : <SafeHtml html={line.description} />}
          {line.hsnCode ? <p>HSN: {line.hsnCode}</p> : null}
        </div>
      ) : null}
    </li>
  );
}

/** The details and product lines of one revision side by side. */
export function RevisionView({ diff, layout }: { diff: RevisionDiff<SnapshotLine>; layout: DetailsLayout }) {
  return (
    <div className="flex flex-col gap-4">
      <DetailRows rows={diff.details} layout={layout} />
      <section aria-label="Products" className="flex flex-col gap-2">
        <h3 className="font-semibold">Products ({diff.products.length})</h3>
        <ul className="flex flex-col gap-2">
          {diff.products.map((row, index) => (
            <ProductCard key={`${row.status}:${row.id}`} row={row} position={index + 1} />
          ))}
        </ul>
      </section>
    </div>
  );
}
