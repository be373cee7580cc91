import type { QuotationColumns } from "@vornhal/model/records/quotationColumns";
import { money, quantityText } from "./document-text.ts";
import { CONTENT_WIDTH, type PdfWriter } from "./pdf-writer.ts";
import type { QuotationRow } from "./priced-rows.ts";
import { tableRow, type TableColumn } from "./table-row.ts";

const MIN_PRODUCT_WIDTH = 110;

/** What a priced product table prints: its rows, the chosen columns and the grand total. */
export interface PricedTable {
  readonly columns: QuotationColumns;
  readonly rows: readonly QuotationRow[];
  readonly grandTotal: number;
}

interface Column extends TableColumn {
  readonly header: string;
  readonly value: (row: QuotationRow) => string;
}

/** The table's columns as the sender chose them; the product column takes the width left over. */
function tableColumns(document: PricedTable): Column[] {
  const { columns } = document;
  const chosen: Array<Column | false> = [
    columns.srNo && { header: "Sr", width: 24, value: (row) => String(row.srNo) },
    columns.qty && { header: "Qty", width: 52, value: (row) => `${quantityText(row.quantity)} ${row.unit}`.trim(), numeric: true },
    columns.unitPrice && { header: "Unit Price", width: 62, value: (row) => money(row.unitPrice), numeric: true },
    columns.discount && { header: "Disc %", width: 38, value: (row) => quantityText(row.discount), numeric: true },
    columns.rate && { header: "Disc. Price", width: 62, value: (row) => money(row.rate), numeric: true },
    columns.amount && { header: "Amount", width: 66, value: (row) => money(row.amount), numeric: true },
    columns.tax && { header: "Tax %", width: 34, value: (row) => quantityText(row.taxRate), numeric: true },
    columns.tax && { header: "Tax Amt", width: 58, value: (row) => money(row.taxAmount), numeric: true },
    columns.total && { header: "Total", width: 70, value: (row) => money(row.total), numeric: true },
  ];
  const wanted = chosen.filter((column): column is Column => Boolean(column));
  // With every column on, the figures give up some width so the table keeps within the margins.
  const wantedWidth = wanted.reduce((sum, column) => sum + column.width, 0);
  const scale = Math.min(1, (CONTENT_WIDTH - MIN_PRODUCT_WIDTH) / wantedWidth);
  const fixed = wanted.map((column) => ({ ...column, width: column.width * scale }));
  const productWidth = CONTENT_WIDTH - wantedWidth * scale;
  const product: Column = { header: "Product", width: productWidth, value: (row) => row.product };
  return columns.srNo ? [fixed[0]!, product, ...fixed.slice(1)] : [product, ...fixed];
}

/** The priced lines in the chosen columns, with the grand total row when it is on. */
export function productTable(writer: PdfWriter, document: PricedTable): void {
  const columns = tableColumns(document);
  const wrap = (content: string, column: Column) => writer.wrap(content, column.width - 6);
  writer.font(false, 8.5);
  tableRow(
    writer,
    columns,
    columns.map((column) => wrap(column.header, column)),
    true,
  );
  for (const row of document.rows) {
    const cells = columns.map((column) => {
      if (column.header !== "Product") return wrap(column.value(row), column);
      return [...wrap(row.product, column), ...(row.description ? wrap(row.description, column) : [])];
    });
    tableRow(writer, columns, cells, false);
  }
  if (document.columns.showGrandTotal) {
    const underTotal = columns.findIndex((column) => column.header === "Total");
    const underAmount = columns.findIndex((column) => column.header === "Amount");
    const sumAt = underTotal >= 0 ? underTotal : underAmount >= 0 ? underAmount : columns.length - 1;
    const labelAt = sumAt > 0 ? sumAt - 1 : -1;
    const cells = columns.map((_column, index) => (index === sumAt ? [money(document.grandTotal)] : index === labelAt ? ["Grand Total"] : [""]));
    tableRow(writer, columns, cells, true);
  }
}
