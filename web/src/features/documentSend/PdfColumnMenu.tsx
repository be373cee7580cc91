import {
  grandTotalAllowed,
  quotationColumnKeys,
  quotationColumnLabels,
  withGrandTotalRule,
  type QuotationColumnKey,
  type QuotationColumns,
} from "@vornhal/model/records";
import { SlidersHorizontal } from "lucide-react";
import { Button, Menu, MenuItem, MenuTrigger, Popover, type Selection } from "react-aria-components";

type PdfColumnMenuProps = { columns: QuotationColumns; onChange: (columns: QuotationColumns) => void; isDisabled?: boolean };

/** A PDF table's columns (quotations, purchase orders) as one multiple selection; the grand total row is offered only while it can show. */
export function PdfColumnMenu({ columns, onChange, isDisabled = false }: PdfColumnMenuProps) {
  const selected = new Set(quotationColumnKeys.filter((key) => columns[key]));
  const change = (selection: Selection) => {
    const chosen = selection === "all" ? new Set<string>(quotationColumnKeys) : selection;
    const next = Object.fromEntries(quotationColumnKeys.map((key) => [key, chosen.has(key)])) as Record<QuotationColumnKey, boolean>;
    onChange(withGrandTotalRule(next));
  };
  return (
    <MenuTrigger>
      <Button
        aria-label="PDF columns"
        isDisabled={isDisabled}
        className="flex size-9 items-center justify-center rounded-lg border border-border hover:bg-default disabled:opacity-50"
      >
        <SlidersHorizontal className="size-4" aria-hidden />
      </Button>
      <Popover placement="bottom end" className="min-w-52 rounded-xl border border-border bg-overlay p-1 shadow-lg">
        <Menu
          aria-label="PDF columns"
          selectionMode="multiple"
          selectedKeys={selected}
          disabledKeys={grandTotalAllowed(columns) ? [] : ["showGrandTotal"]}
          onSelectionChange={change}
          className="outline-none"
        >
          {quotationColumnKeys.map((key) => (
            <MenuItem
              key={key}
              id={key}
              textValue={quotationColumnLabels[key]}
              className="flex cursor-pointer items-center gap-2 rounded-lg px-2 py-1.5 text-sm outline-none data-[disabled]:cursor-not-allowed data-[disabled]:opacity-50 data-[focused]:bg-default"
            >
              {({ isSelected }) => (
                <>
                  <span aria-hidden className="w-4 text-center">
                    {isSelected ? "✓" : ""}
                  </span>
                  {quotationColumnLabels[key]}
                </>
              )}
            </MenuItem>
          ))}
        </Menu>
      </Popover>
    </MenuTrigger>
  );
}
