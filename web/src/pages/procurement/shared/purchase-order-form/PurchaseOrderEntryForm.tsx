import { Plus } from "lucide-react";
import { Fragment, useRef, useState } from "react";
import { useWatch } from "react-hook-form";
import { useModal } from "@/core/modals";
import { PurchaseOrderHeaderPanel, PurchaseOrderLinePanel } from "@/features/purchaseOrders/formPanels";
import { Button, PageShell } from "@/shared/kit";
import { ColumnLabels } from "@/features/purchaseOrders";
import type { EntryMember } from "./entryMember";
import { saveEntry } from "./saveEntry";
import { useEntryLines } from "./useEntryLines";
import { useMemberLoad } from "./useMemberLoad";

/** The one purchase-order entry form; `member` says what it loads, locks and saves. Made once per route. */
export function PurchaseOrderEntryForm({ member }: { member: EntryMember }) {
  const lines = useEntryLines();
  const { form, fields, rows, appendStart } = lines;
  const { closeAllAndNavigate } = useModal();
  const { entry, autoNumbering } = useMemberLoad(member, lines.load);
  const supplierId = useWatch({ control: form.control, name: "idOfSupplier" });
  // A second press while a save is on its way sends nothing.
  const inFlight = useRef(false);
  const [saving, setSaving] = useState(false);
  // The appended lines are marked only while some of the draft's own lines stand above them.
  const separatorAt = entry?.separator && appendStart !== null && appendStart > 0 && appendStart < rows.length ? appendStart : -1;
  const { control, setValue } = form;

  const save = async () => {
    if (inFlight.current) return;
    inFlight.current = true;
    setSaving(true);
    try {
      await saveEntry({ member, entry, values: form.getValues(), editorStates: lines.editorStates(), autoNumbering, navigate: closeAllAndNavigate });
    } finally {
      inFlight.current = false;
      setSaving(false);
    }
  };

  return (
    <PageShell title={member.title} subtitle={entry?.notice}>
      <form className="flex flex-col gap-4" onSubmit={(event) => event.preventDefault()}>
        <PurchaseOrderHeaderPanel
          control={control}
          setValue={setValue}
          isEditPage={member.isEditPage}
          supplierLocked={member.supplierLocked}
          contactPersonLocked={member.contactLocked}
          poNumberAutoMode={autoNumbering}
        />
        <ColumnLabels />
        {rows.map((row, index) => {
          const fieldId = fields[index]?.id ?? row.key;
          return (
            <Fragment key={row.key}>
              {index === separatorAt ? (
                <p role="separator" className="border-t border-dashed border-accent pt-2 text-sm font-medium text-accent">
                  {entry?.separator}
                </p>
              ) : null}
              <PurchaseOrderLinePanel
                ref={lines.panelRef(row.key)}
                control={control}
                index={index}
                fieldId={fieldId}
                setValue={setValue}
                supplierId={supplierId}
                isCollapsed={row.collapsed}
                onToggleCollapse={lines.toggleCollapsed}
                onRemove={lines.removeLine}
                onMoveUp={lines.moveUp}
                onMoveDown={lines.moveDown}
                initialDescription={row.descriptionToLoad}
              />
            </Fragment>
          );
        })}
        <div className="flex flex-wrap items-center justify-between gap-2">
          <Button variant="secondary" onPress={lines.addLine}>
            <Plus className="size-4" aria-hidden />
            Add Product
          </Button>
          <div className="flex gap-2">
            {member.cancelTo ? (
              <Button variant="outline" onPress={() => closeAllAndNavigate(member.cancelTo as string)}>
                Cancel
              </Button>
            ) : null}
            <Button isDisabled={saving} onPress={() => void save()}>
              {member.saveLabel}
            </Button>
          </div>
        </div>
      </form>
    </PageShell>
  );
}
