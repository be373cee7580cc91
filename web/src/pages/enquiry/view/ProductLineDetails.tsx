import { MISSING } from "@/shared/format";
import { Button, SafeHtml } from "@/shared/kit";
import { Tag } from "@/features/sales/InfoCard";
import type { ViewedLine } from "./productColumns";

type ProductLineDetailsProps = {
  line: ViewedLine;
  /** Opens the supplier comparison on this line; absent for users who may not see it. */
  onCompareSuppliers?: () => void;
};

/** What an expanded product row shows: makes, HSN code, both descriptions. */
export function ProductLineDetails({ line, onCompareSuppliers }: ProductLineDetailsProps) {
  const makes = (line.makeDetails ?? []).map((make) => make.name).filter((name): name is string => Boolean(name));
  const hsn = line.hsnCode === undefined || line.hsnCode === null || line.hsnCode === "" ? MISSING : String(line.hsnCode);
  return (
    <div className="grid gap-3 p-3 text-sm md:grid-cols-2">
      <div>
        <p className="text-xs font-semibold text-muted">Make</p>
        <div className="mt-1 flex flex-wrap gap-1.5">{makes.length > 0 ? makes.map((name) => <Tag key={name}>{name}</Tag>) : MISSING}</div>
      </div>
      <div>
        <p className="text-xs font-semibold text-muted">HSN Code</p>
        <p className="mt-1">{hsn}</p>
      </div>
      <div>
        <p className="text-xs font-semibold text-muted">Default Description</p>
        <SafeHtml className="mt-1" html={line.defaultDescription} fallback={MISSING} />
      </div>
      <div>
        <p className="text-xs font-semibold text-muted">Custom Description</p>
        <SafeHtml className="mt-1" html={line.description} fallback={MISSING} />
      </div>
      {onCompareSuppliers ? (
        <div className="md:col-span-2">
          <Button size="sm" variant="secondary" onPress={onCompareSuppliers}>
            Supplier CS
          </Button>
        </div>
      ) : null}
    </div>
  );
}
