import { motion } from "framer-motion";
import { ChevronRight } from "lucide-react";
import { forwardRef, useEffect, useImperativeHandle, useRef } from "react";
import { useWatch, type Control, type UseFormSetValue } from "react-hook-form";
import { useModal } from "@/core/modals";
import { mergeClassNames } from "@/core/theme";
import type { SimpleLexicalEditorHandle } from "@/features/editors";
import { ProductCodeSearch } from "@/features/masterRecords";
import { fieldBoxClass } from "@/shared/forms";
import { usePerm } from "@/shared/permissions";
import { fetchProductCodeOption, fetchProductHeadOption, fetchProductUnitOption, searchProductUnitOptions, SearchComponent } from "@/shared/pickers";
import {
  confirmProductRemoval,
  LINE_GRID_CLASS,
  LinePriceFields,
  PriceTooltip,
  useCodeDetails,
  useUnitOptions,
  setPickedCodeValues,
} from "@/shared/productLines";
import { newPurchaseOrderLine, type PurchaseOrderFormLine, type PurchaseOrderFormValues } from "@/features/purchaseOrders";
import { holdsRight } from "@/features/sales/enquiryRules";
import { LineDetailsRow } from "./LineDetailsRow";
import { openProductStockAnalytics } from "./openProductStockAnalytics";
import { ProductHeadPicker } from "./ProductHeadPicker";

export type PurchaseOrderLinePanelProps = {
  control: Control<PurchaseOrderFormValues>;
  index: number;
  /** The line's field identifier, handed back by the remove and move callbacks. */
  fieldId: string;
  setValue: UseFormSetValue<PurchaseOrderFormValues>;
  name?: `products.${number}`;
  /** The order's supplier: heads and makes are limited to what it deals in. */
  supplierId: string;
  isCollapsed: boolean;
  onToggleCollapse: (fieldId: string) => void;
  onRemove: (fieldId: string) => void;
  onMoveUp: (fieldId: string) => void;
  onMoveDown: (fieldId: string) => void;
  /** Editor content to load into the line's description. */
  initialDescription?: string;
};

export type PurchaseOrderLinePanelHandle = { getDescriptionState: () => string | undefined; setDescriptionState: (text: string) => void };

const EMPTY_LINE = newPurchaseOrderLine();
const COLLAPSE = { duration: 0.3 };
const srOnly = (text: string) => <span className="sr-only">{text}</span>;

/** One product line of a purchase-order form: the line's fields on the first row, its description, HSN and make on a second that collapses. */
export const PurchaseOrderLinePanel = forwardRef<PurchaseOrderLinePanelHandle, PurchaseOrderLinePanelProps>(
  function PurchaseOrderLinePanel(props, ref) {
    const { control, index, fieldId, setValue, supplierId, isCollapsed, onToggleCollapse, onRemove, onMoveUp, onMoveDown, initialDescription } =
      props;
    const name = props.name ?? (`products.${index}` as const);
    const { showModal } = useModal();
    const permissions = usePerm();
    const editor = useRef<SimpleLexicalEditorHandle>(null);
    useImperativeHandle(ref, () => ({
      getDescriptionState: () => editor.current?.getEditorState(),
      setDescriptionState: (text) => editor.current?.setEditorState(text),
    }));
    useEffect(() => {
      if (initialDescription) editor.current?.setEditorState(initialDescription);
    }, [initialDescription]);

    // A line just appended or removed may not be in the watched values for one render.
    const line = (useWatch({ control, name }) as PurchaseOrderFormLine | undefined) ?? EMPTY_LINE;
    const code = useCodeDetails(line.idOfProductCode);
    const allowedUnits = code.details?.allowedUnits ?? [];
    const unitOptions = useUnitOptions(allowedUnits);
    const set = <K extends keyof PurchaseOrderFormLine>(key: K, value: PurchaseOrderFormLine[K]) =>
      setValue(`${name}.${key}`, value as never, { shouldDirty: true });

    const changeHead = (headId: string) => {
      if (headId === line.productCategory) return;
      set("productCategory", headId);
      set("idOfProductCode", "");
    };
    // Only a code the user picks here brings its defaults; a code a loaded order carries keeps the order's values.
    const pickCode = (codeId: string) => {
      if (codeId === line.idOfProductCode) return;
      code.expectUserPick((details) => {
        setPickedCodeValues(details, set);
        if (details.notes) editor.current?.setEditorState(details.notes);
      });
      set("idOfProductCode", codeId);
    };
    const confirmRemoval = async () => {
      if (await confirmProductRemoval(showModal)) onRemove(fieldId);
    };
    const oneUnit = allowedUnits.length === 1;
    const mayViewAnalytics = holdsRight(permissions, "procurement.viewProductAnalytics");
    // The names are read when asked for, so a click before the code's details arrive still names both.
    const openAnalytics = async () => {
      const { idOfProductCode: productCodeId, productCategory: productHeadId } = line;
      const [codeOption, headOption] = await Promise.all([
        code.details?.name ? { label: code.details.name } : fetchProductCodeOption(productCodeId),
        productHeadId ? fetchProductHeadOption(productHeadId) : undefined,
      ]);
      await openProductStockAnalytics({
        productCodeId,
        productCodeName: codeOption?.label ?? "",
        productHeadId,
        productHeadName: headOption?.label ?? "",
      });
    };

    return (
      <article aria-label={`Product ${index + 1}`} className="flex flex-col rounded-xl border border-border p-3">
        <div className={`grid ${LINE_GRID_CLASS} items-end gap-2`}>
          <span className="self-center font-semibold">{index + 1}</span>
          <ProductHeadPicker supplierId={supplierId} value={line.productCategory} onChange={changeHead} />
          <ProductCodeSearch
            label={srOnly("Product Code")}
            placeholder="Select Product Code"
            headId={line.productCategory}
            value={line.idOfProductCode}
            onChange={pickCode}
          />
          <input
            aria-label="Product Quantity"
            type="number"
            min={0}
            className={fieldBoxClass()}
            value={line.quantity}
            onChange={(event) => set("quantity", event.target.value === "" ? 0 : Number(event.target.value))}
          />
          <SearchComponent
            label={srOnly("Unit")}
            placeholder="Select Unit"
            value={line.unit}
            onChange={(value) => set("unit", Array.isArray(value) ? (value[0] ?? "") : value)}
            {...(allowedUnits.length > 0 ? { options: unitOptions } : { onSearch: searchProductUnitOptions })}
            fetchOptionById={fetchProductUnitOption}
            isDisabled={oneUnit}
          />
          <LinePriceFields line={line} taxLocked={code.details?.isTaxRateSameAlways === true} onChange={set} />
          <div className="flex items-center gap-1">
            <button type="button" className="rounded-lg bg-danger px-2 py-1 text-sm text-danger-foreground" onClick={() => void confirmRemoval()}>
              Remove
            </button>
            <button
              type="button"
              aria-label={isCollapsed ? "Show details" : "Hide details"}
              aria-expanded={!isCollapsed}
              onClick={() => onToggleCollapse(fieldId)}
            >
              <ChevronRight className={mergeClassNames("size-4 transition-transform", isCollapsed ? "rotate-90" : "")} aria-hidden />
            </button>
            <PriceTooltip line={line} />
          </div>
        </div>
        <motion.div
          initial={false}
          animate={isCollapsed ? { height: 0, opacity: 0 } : { height: "auto", opacity: 1 }}
          transition={COLLAPSE}
          className="overflow-hidden"
          aria-hidden={isCollapsed}
          inert={isCollapsed}
        >
          <LineDetailsRow
            ref={editor}
            supplierId={supplierId}
            productHead={line.productCategory}
            make={line.make}
            onMakeChange={(ids) => set("make", ids)}
            hsnCode={line.hsnCode}
            onHsnCodeChange={(hsn) => set("hsnCode", hsn)}
            hsnLocked={code.details?.isHsnSameAlways === true}
            onMoveUp={() => onMoveUp(fieldId)}
            onMoveDown={() => onMoveDown(fieldId)}
            onAnalytics={mayViewAnalytics ? () => void openAnalytics() : undefined}
            hasCode={Boolean(line.idOfProductCode)}
          />
        </motion.div>
      </article>
    );
  },
);
