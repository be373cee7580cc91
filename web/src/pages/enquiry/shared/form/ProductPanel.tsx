import { ArrowDown, ArrowUp, ChevronDown, ChevronUp, Trash2 } from "lucide-react";
import { forwardRef, useImperativeHandle, useRef } from "react";
import { useWatch, type Control, type UseFormGetValues, type UseFormSetValue } from "react-hook-form";
import { useModal } from "@/core/modals";
import { SimpleLexicalEditor, type SimpleLexicalEditorHandle } from "@/features/editors";
import { fetchProductHeadOption, ProductCodeSearch, ProductHeadSearch } from "@/features/masterRecords";
import { fieldBoxClass } from "@/shared/forms";
import { newEnquiryLine, numberOr0, type EnquiryFormValues } from "./enquiryFormValues";
import {
  confirmProductRemoval,
  LINE_GRID_CLASS,
  LinePriceFields,
  PriceTooltip,
  useCodeDetails,
  useUnitOptions,
  setPickedCodeValues,
} from "@/shared/productLines";
import { lineActions } from "./lineActions";
import { openLineAnalytics, openLineSupplierComparison } from "./lineModalRegistry";
import { LineTools } from "./LineTools";
import { ProductNotes } from "./ProductNotes";
import { useRatePrediction } from "./useRatePrediction";

export type ProductPanelProps = {
  control: Control<EnquiryFormValues>;
  index: number;
  setValue: UseFormSetValue<EnquiryFormValues>;
  getValues: UseFormGetValues<EnquiryFormValues>;
  remove: () => void;
  moveUp: () => void;
  moveDown: () => void;
  collapsed: boolean;
  toggleCollapsed: () => void;
  initialDescription: string;
  mode: "add" | "edit";
  enquiryId?: string;
  /** The stored line's `_id`. */
  productOid?: string;
};

export type ProductPanelHandle = { getDescriptionState: () => string | undefined; setDescriptionState: (text: string) => void };

const EMPTY_LINE = newEnquiryLine();

const srOnly = (text: string) => <span className="sr-only">{text}</span>;

/** One product line of the enquiry form. */
export const ProductPanel = forwardRef<ProductPanelHandle, ProductPanelProps>(function ProductPanel(props, ref) {
  const {
    control,
    index,
    setValue,
    getValues,
    remove,
    moveUp,
    moveDown,
    collapsed,
    toggleCollapsed,
    initialDescription,
    mode,
    enquiryId,
    productOid,
  } = props;
  const { showModal } = useModal();
  const editor = useRef<SimpleLexicalEditorHandle>(null);
  useImperativeHandle(ref, () => ({
    getDescriptionState: () => editor.current?.getEditorState(),
    setDescriptionState: (text) => editor.current?.setEditorState(text),
  }));
  // A line just appended or removed may not be in the watched values for one render.
  const line = useWatch({ control, name: `products.${index}` }) ?? EMPTY_LINE;
  const [customerId, contactPersonId] = useWatch({ control, name: ["idOfCustomer", "idOfContactPerson"] });
  const code = useCodeDetails(line.idOfProductCode);
  const unitOptions = useUnitOptions(code.details?.allowedUnits ?? []);
  const path = `products.${index}` as const;
  const set = <K extends keyof EnquiryFormValues["products"][number]>(key: K, value: EnquiryFormValues["products"][number][K]) =>
    setValue(`${path}.${key}`, value as never, { shouldDirty: true });
  const { actions, setPrice, offerContractPo } = lineActions({ index, getValues, setValue, editor: () => editor.current });

  useRatePrediction({
    inputs: {
      productCodeId: line.idOfProductCode,
      customerId,
      contactPersonId,
      makes: line.make,
      quantity: numberOr0(line.quantity),
      description: code.details?.notes ?? "",
    },
    price: line.pricePerUnit,
    currentPrice: () => getValues(`${path}.pricePerUnit`),
    applyRate: setPrice,
    onContractRate: offerContractPo,
  });

  const changeHead = (headId: string) => {
    if (headId === line.productCategory) return;
    set("productCategory", headId);
    set("idOfProductCode", "");
    set("unit", "");
    code.forget();
  };
  const pickCode = (codeId: string) => {
    if (codeId === line.idOfProductCode) return;
    code.expectUserPick((details) => {
      setPickedCodeValues(details, set);
    });
    set("idOfProductCode", codeId);
  };
  const confirmRemoval = async () => {
    if (await confirmProductRemoval(showModal)) remove();
  };
  const oneUnit = (code.details?.allowedUnits.length ?? 0) === 1;

  return (
    <article aria-label={`Product ${index + 1}`} className="flex flex-col gap-2 rounded-xl border border-border p-3">
      <div className={`grid ${LINE_GRID_CLASS} items-end gap-2`}>
        <span className="self-center font-semibold">{index + 1}</span>
        <ProductHeadSearch
          label={srOnly("Product Category")}
          placeholder="Select Product Category"
          value={line.productCategory}
          onChange={changeHead}
          // The first card takes the focus when the form is shown; a card added later leaves it where it is.
          autoFocus={index === 0}
        />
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
        <select
          aria-label="Unit"
          className={fieldBoxClass()}
          value={line.unit}
          disabled={!line.idOfProductCode || oneUnit}
          onChange={(event) => set("unit", event.target.value)}
        >
          <option value="">Select Unit</option>
          {unitOptions.map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </select>
        <LinePriceFields line={line} taxLocked={code.details?.isTaxRateSameAlways === true} onChange={set} />
        <div className="flex items-center gap-1">
          <PriceTooltip line={line} />
          <button type="button" tabIndex={-1} aria-label="Move up" onClick={moveUp}>
            <ArrowUp className="size-4" aria-hidden />
          </button>
          <button type="button" tabIndex={-1} aria-label="Move down" onClick={moveDown}>
            <ArrowDown className="size-4" aria-hidden />
          </button>
          <button type="button" aria-label="Remove" className="text-danger" onClick={() => void confirmRemoval()}>
            <Trash2 className="size-4" aria-hidden />
          </button>
          <button type="button" aria-label={collapsed ? "Show details" : "Hide details"} aria-expanded={!collapsed} onClick={toggleCollapsed}>
            {collapsed ? <ChevronDown className="size-4" aria-hidden /> : <ChevronUp className="size-4" aria-hidden />}
          </button>
        </div>
      </div>
      <div hidden={collapsed} className="flex flex-col gap-2">
        <div className="flex gap-2">
          <ProductNotes notes={code.details?.notes ?? ""} />
          <LineTools
            productHead={line.productCategory}
            makes={line.make}
            onMakesChange={(ids) => set("make", ids)}
            hsnCode={line.hsnCode}
            onAnalytics={() =>
              void fetchProductHeadOption(line.productCategory).then((head) =>
                openLineAnalytics({
                  customerId,
                  contactPersonId,
                  productHeadId: line.productCategory,
                  productCodeId: line.idOfProductCode,
                  productHeadName: head?.label ?? "",
                  productCodeName: code.details?.name ?? "",
                  actions,
                }),
              )
            }
            onSupplierComparison={
              mode === "edit" && enquiryId && productOid
                ? () => openLineSupplierComparison({ enquiryId, productOid, productCodeId: line.idOfProductCode, applyRate: setPrice })
                : undefined
            }
          />
        </div>
        <SimpleLexicalEditor ref={editor} value={initialDescription} placeholder="Enter description here..." />
      </div>
    </article>
  );
});
