import { formatCurrency, formatDateLong } from "@/shared/format";
import type { WhereUsedColumn, WhereUsedRow } from "./whereUsedTypes";

const present = (value: unknown) => value !== undefined && value !== null && value !== "";

/** The first field of the list that holds something. */
export function firstOf(row: WhereUsedRow, fields: string[]): unknown {
  for (const field of fields) if (present(row[field])) return row[field];
  return undefined;
}

const textOf = (value: unknown) => (present(value) ? String(value) : "—");

export const text = (label: string, ...fields: string[]): WhereUsedColumn => ({
  key: `${label}:${fields.join("|")}`,
  label,
  render: (row) => textOf(firstOf(row, fields)),
});

export const date = (label: string, ...fields: string[]): WhereUsedColumn => ({
  key: `${label}:${fields.join("|")}`,
  label,
  render: (row) => formatDateLong(firstOf(row, fields)),
});

export const custom = (label: string, render: WhereUsedColumn["render"]): WhereUsedColumn => ({ key: label, label, render });

type ProductLine = { productName?: unknown; qty?: unknown; rate?: unknown; makeName?: unknown };
const productsOf = (row: WhereUsedRow): ProductLine[] => (Array.isArray(row.products) ? (row.products as ProductLine[]) : []);

const lines = (label: string, line: (product: ProductLine) => string): WhereUsedColumn =>
  custom(label, (row) => {
    const products = productsOf(row);
    if (products.length === 0) return "—";
    return (
      <div className="flex flex-col">
        {products.map((product, i) => (
          <span key={i}>{line(product)}</span>
        ))}
      </div>
    );
  });

export const productColumn = lines("Product", (p) => textOf(p.productName));
export const qtyColumn = lines("Qty", (p) => String(p.qty ?? 0));
export const rateColumn = lines("Rate", (p) => formatCurrency(p.rate ?? 0));
export const makeColumn = lines("Make", (p) => textOf(p.makeName));
