import { useEffect, useState, type ReactNode } from "react";
import { CenteredLoader, useModal, type ModalResolve } from "@/core/modals";
import { usePerm } from "@/shared/permissions";
import { Button } from "@/shared/kit/Button";
import { ProductHoverTooltip } from "@/features/sales/ProductHoverTooltip";
import { DataTable } from "@/shared/table/DataTable";
import type { ColumnDescriptor } from "@/shared/table/columnTypes";
import { useTooltipStore } from "@/shared/table/useTooltipStore";
import { placePurchaseOrder } from "./placePurchaseOrder";
import { SUPPLIER_MATCH_TABLE_ID, SupplierMatchOptionsMenu } from "./SupplierMatchOptionsMenu";
import type { MatchedProduct, MatchedSupplier } from "./supplierMatchOrder";
import { fetchSupplierMatches, type PoSourceType, type SupplierMatches } from "./supplierMatchRequests";
import { UnmatchedProductsCard } from "./UnmatchedProductsCard";
import { useSupplierMatchPages } from "./useSupplierMatchPages";

export type GeneratePoSupplierMatchModalProps = { sourceType: PoSourceType; sourceId: string; res?: ModalResolve };

/** The purchase-order form for one supplier's products of the document. */
export const fromSourcePath = (sourceType: PoSourceType, sourceId: string, supplierId: string) =>
  `/procurement/purchase-orders/from-source/${sourceType}/${encodeURIComponent(sourceId)}/${encodeURIComponent(supplierId)}`;

const perProduct = (supplier: MatchedSupplier, render: (product: MatchedProduct) => ReactNode) => (
  <div className="flex flex-col gap-1">
    {supplier.products.map((product, index) => (
      <div key={`${product.productCodeId ?? product.productCodeName ?? ""}-${index}`}>{render(product)}</div>
    ))}
  </div>
);

function supplierColumns(productTooltips: boolean, place: (supplier: MatchedSupplier) => void): ColumnDescriptor<MatchedSupplier>[] {
  return [
    { key: "supplier", label: "Supplier", render: (supplier) => supplier.supplierName || "—" },
    {
      key: "products",
      label: "Products",
      render: (supplier) =>
        perProduct(supplier, (product) => (
          <ProductHoverTooltip
            name={product.productCodeName}
            description={product.description}
            make={product.makeName}
            hsn={product.hsnCode}
            unit={product.unitShortform}
            quantity={product.quantity}
            isToolTipDisabled={!productTooltips}
          />
        )),
    },
    {
      key: "qty",
      label: "Qty",
      render: (supplier) =>
        perProduct(supplier, (product) =>
          [product.quantity ?? 0, product.unitShortform].filter((part) => part !== undefined && part !== "").join(" "),
        ),
    },
    { key: "make", label: "Make", render: (supplier) => perProduct(supplier, (product) => product.makeName || "—") },
    {
      key: "place",
      label: "",
      render: (supplier) => (
        <Button size="sm" onPress={() => place(supplier)}>
          Place PO
        </Button>
      ),
    },
  ];
}

/** The suppliers that can supply a sales enquiry's or order's products, each a step from a purchase order for them. */
export function GeneratePoSupplierMatchModal({ sourceType, sourceId }: GeneratePoSupplierMatchModalProps) {
  const { closeAllAndNavigate } = useModal();
  const permissions = usePerm();
  const productTooltips = useTooltipStore((state) => state.visible.product);
  const [matches, setMatches] = useState<SupplierMatches | null>(null);
  const pages = useSupplierMatchPages(matches?.suppliers ?? noSuppliers);
  const documentWord = sourceType === "order" ? "order" : "enquiry";

  useEffect(() => {
    let current = true;
    setMatches(null);
    void fetchSupplierMatches(sourceType, sourceId).then((reply) => current && setMatches(reply));
    return () => {
      current = false;
    };
  }, [sourceType, sourceId]);

  const place = (supplier: MatchedSupplier) =>
    void placePurchaseOrder(
      {
        target: fromSourcePath(sourceType, sourceId, supplier.supplierId),
        supplierId: supplier.supplierId,
        permissions,
        sourceProducts: `this ${documentWord}'s products`,
      },
      closeAllAndNavigate,
    );

  return (
    <div className="flex flex-col gap-4 p-6">
      <div className="flex items-start justify-between gap-3">
        <div>
          <h2 className="text-xl font-semibold">Generate Purchase Order</h2>
          <p className="text-sm text-muted">{`Suppliers that can supply this ${documentWord}'s products (matched by product + make). Pick one to place a PO for its products.`}</p>
        </div>
        <SupplierMatchOptionsMenu />
      </div>
      {matches === null ? (
        <CenteredLoader />
      ) : (
        <>
          {matches.suppliers.length === 0 ? (
            <p className="text-sm text-muted">{`No suppliers can supply this ${documentWord}'s products (by product + make).`}</p>
          ) : (
            <DataTable
              id={SUPPLIER_MATCH_TABLE_ID}
              columns={supplierColumns(productTooltips, place)}
              data={pages.rows}
              keyExtractor={(supplier) => supplier.supplierId}
              emptyMessage="No matching suppliers."
              pagination={
                pages.pageCount > 1
                  ? { currentPage: pages.page, totalPages: pages.pageCount, onPageChange: pages.goTo, serialOffset: pages.offset }
                  : undefined
              }
            />
          )}
          <UnmatchedProductsCard products={matches.unmatchedProducts} />
        </>
      )}
    </div>
  );
}

const noSuppliers: MatchedSupplier[] = [];
