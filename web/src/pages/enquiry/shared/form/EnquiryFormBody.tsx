import { Plus } from "lucide-react";
import type { ReactNode } from "react";
import { Button, PageShell } from "@/shared/kit";
import type { PickerOption } from "@/shared/pickers";
import { ColumnLabels } from "@/shared/productLines";
import { EnquiryHeaderPanel } from "./EnquiryHeaderPanel";
import { ProductPanel } from "./ProductPanel";
import type { EnquiryFormApi } from "./useEnquiryForm";
import { registerLineModals } from "../analytics/registerLineModals";

// The line cards' analytics and supplier comparison; their code loads when first opened.
registerLineModals();

type EnquiryFormBodyProps = {
  title: string;
  enquiry: EnquiryFormApi;
  isEditPage?: boolean;
  mode?: "add" | "edit";
  enquiryId?: string;
  initialFolder?: PickerOption;
  /** The save buttons. */
  actions: ReactNode;
};

/** The page body every enquiry page shares: the header, one card per line, "Add Product" and the save buttons. */
export function EnquiryFormBody({ title, enquiry, isEditPage = false, mode = "add", enquiryId, initialFolder, actions }: EnquiryFormBodyProps) {
  const { form, rows } = enquiry;
  return (
    <PageShell title={title}>
      <form className="flex flex-col gap-4" onSubmit={(event) => event.preventDefault()}>
        <EnquiryHeaderPanel control={form.control} setValue={form.setValue} isEditPage={isEditPage} initialFolder={initialFolder} />
        <ColumnLabels />
        {rows.map((row, index) => (
          <ProductPanel
            key={row.key}
            ref={enquiry.panelRef(row.key)}
            control={form.control}
            index={index}
            setValue={form.setValue}
            getValues={form.getValues}
            remove={() => enquiry.removeLine(index)}
            moveUp={() => enquiry.moveUp(index)}
            moveDown={() => enquiry.moveDown(index)}
            collapsed={row.collapsed}
            toggleCollapsed={() => enquiry.toggleCollapsed(index)}
            initialDescription={row.initialDescription}
            mode={mode}
            enquiryId={enquiryId}
            productOid={row.storedId}
          />
        ))}
        <div className="flex flex-wrap items-center justify-between gap-2">
          <Button variant="secondary" onPress={enquiry.addLine}>
            <Plus className="size-4" aria-hidden />
            Add Product
          </Button>
          <div className="flex gap-2">{actions}</div>
        </div>
      </form>
    </PageShell>
  );
}
