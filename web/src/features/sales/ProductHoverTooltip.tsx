import { SafeHtml } from "@/shared/kit/SafeHtml";
import { HoverCard } from "./HoverCard";
import { formatCurrency } from "@/shared/format";

type MakeValue = string | Array<string | { name?: string | null }> | null | undefined;

export type ProductHoverTooltipProps = {
  name?: string | null;
  /** HTML. */
  description?: string | null;
  make?: MakeValue;
  hsn?: string | number | null;
  quantity?: number | null;
  pricePerUnit?: number | null;
  unit?: string | null;
  isToolTipDisabled?: boolean;
};

/** The make names joined by ", ", whichever form they come in. */
export function makeNames(make: MakeValue): string {
  if (!make) return "";
  if (typeof make === "string") return make.trim();
  return make
    .map((entry) => (typeof entry === "string" ? entry : (entry?.name ?? "")).trim())
    .filter(Boolean)
    .join(", ");
}

const isNumber = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);

/** A product's name with a card of its quantity, rate, makes, HSN code and description. */
export function ProductHoverTooltip({ name, description, make, hsn, quantity, pricePerUnit, unit, isToolTipDisabled }: ProductHoverTooltipProps) {
  const shown = name?.trim() || "—";
  if (isToolTipDisabled) return <span>{shown}</span>;
  const hsnText = hsn === null || hsn === undefined ? "" : String(hsn).trim();
  return (
    <span className="inline-flex items-center gap-1">
      <span>{shown}</span>
      <HoverCard label="Product details" openDelayMs={10} closeDelayMs={160}>
        <h4 className="mb-2 font-semibold">Product Details</h4>
        <div className="flex flex-col gap-1">
          <p>
            <span className="font-semibold">Product </span>
            {shown}
          </p>
          {isNumber(quantity) ? (
            <p>
              <span className="font-semibold">Qty: </span>
              {unit?.trim() ? `${quantity} ${unit.trim()}` : quantity}
            </p>
          ) : null}
          {isNumber(pricePerUnit) ? (
            <p>
              <span className="font-semibold">Rate: </span>
              {formatCurrency(pricePerUnit)}
            </p>
          ) : null}
          <p>
            <span className="font-semibold">Make: </span>
            {makeNames(make) || "—"}
          </p>
          {hsnText ? (
            <p>
              <span className="font-semibold">HSN: </span>
              {hsnText}
            </p>
          ) : null}
          <div>
            <p className="font-semibold">Description</p>
            <SafeHtml html={description} fallback="No description" />
          </div>
        </div>
      </HoverCard>
    </span>
  );
}
