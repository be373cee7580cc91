import { useState, type ReactNode } from "react";
import { SafeHtml } from "@/shared/kit/SafeHtml";
import { showToast } from "@/shared/kit/showToast";
import { useTooltipStore } from "@/shared/table/useTooltipStore";
import { HoverCard } from "./HoverCard";
import { openRecordEditor } from "./openRecordEditor";
import { fetchLineProduct, type LineProduct } from "./productCardRequest";
import { FETCH_FAILED } from "./readRecordById";

export type ProductRenderProps = {
  /** The document line's id. */
  productId?: string | null;
  productName?: string | null;
  refresh?: () => void;
  isToolTipDisabled?: boolean;
  /** The product code's id. */
  universalProductId?: string | null;
};

type CardState = { status: "idle" | "loading" } | { status: "loaded"; product: LineProduct };

function Section({ title, action, children }: { title: string; action?: ReactNode; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-0.5">
      <div className="flex items-center justify-between text-xs font-semibold text-muted">
        <span>{title}</span>
        {action}
      </div>
      <div>{children}</div>
    </section>
  );
}

const editButton = (label: string, onPress: () => void) => (
  <button type="button" aria-label={label} className="rounded px-1.5 text-xs text-accent hover:underline" onClick={onPress}>
    Edit
  </button>
);

function Skeleton() {
  return (
    <div className="flex flex-col gap-2" aria-label="Loading product">
      {[70, 50, 90, 60].map((width) => (
        <div key={width} className="h-3 animate-pulse rounded bg-default" style={{ width: `${width}%` }} />
      ))}
    </div>
  );
}

/** An enquiry line's product code name with a card of its head, descriptions, HSN code and makes. */
export function ProductCard({ productId, productName, refresh, isToolTipDisabled, universalProductId }: ProductRenderProps) {
  const hiddenByUser = useTooltipStore((state) => !state.visible.product);
  const [card, setCard] = useState<CardState>({ status: "idle" });
  const shown = productName?.trim() || "—";
  if (!productId || isToolTipDisabled || hiddenByUser) return <span>{shown}</span>;

  const load = () => {
    if (card.status !== "idle") return;
    setCard({ status: "loading" });
    void fetchLineProduct(productId).then((product) => {
      if (product) return setCard({ status: "loaded", product });
      showToast(FETCH_FAILED, { variant: "danger" });
      setCard({ status: "idle" });
    });
  };
  const afterEditing = async (editing: Promise<void>) => {
    await editing;
    refresh?.();
  };
  const editHead = (product: LineProduct) => {
    if (!product.productHeadId) return showToast("Product head ID not found", { variant: "danger" });
    void afterEditing(openRecordEditor("ProductHead", product.productHeadId, { size: "xl" }));
  };
  const editCode = (product: LineProduct) => {
    if (!universalProductId) return showToast("Product code ID not found", { variant: "danger" });
    void afterEditing(openRecordEditor("ProductCode", universalProductId, { row: { headId: product.productHeadId }, size: "xl" }));
  };

  return (
    <span className="inline-flex items-center gap-1">
      <span>{shown}</span>
      <HoverCard label="Product details" openDelayMs={10} closeDelayMs={100} onOpen={load}>
        <h4 className="mb-2 font-semibold">Product Details</h4>
        {card.status !== "loaded" ? (
          <Skeleton />
        ) : (
          <div className="flex flex-col gap-2">
            <Section title="Product Head" action={editButton("Edit product head", () => editHead(card.product))}>
              {card.product.productHead || "No product head"}
            </Section>
            <Section title="Product Code" action={editButton("Edit product code", () => editCode(card.product))}>
              {productName?.trim() || "No product code"}
            </Section>
            <Section title="Code Description">
              <SafeHtml html={card.product.productDescription} fallback="No description" />
            </Section>
            <Section title="Custom Description">
              <SafeHtml html={card.product.customDescription} fallback="No custom description" />
            </Section>
            <Section title="HSN Code">{card.product.HSNCode || "—"}</Section>
            <Section title="Make">
              {card.product.make.length > 0 ? (
                <span className="flex flex-wrap gap-1">
                  {card.product.make.map((make) => (
                    <span key={make} className="rounded-full bg-default px-2 py-0.5 text-xs">
                      {make}
                    </span>
                  ))}
                </span>
              ) : (
                "—"
              )}
            </Section>
          </div>
        )}
      </HoverCard>
    </span>
  );
}

/** The product cell of an enquiry line (opens after 10 ms, closes 100 ms after the pointer leaves). */
export const productRender = (props: ProductRenderProps) => <ProductCard {...props} />;
