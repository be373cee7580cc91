import { Plus } from "lucide-react";
import { useCallback, useEffect, useState } from "react";
import { useModal } from "@/core/modals";
import { Button, showToast } from "@/shared/kit";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { confirmAndDelete } from "@/features/whereUsed";
import { deleteColumn, editColumn, saveUnderLoader } from "../rowActions";
import { UnitFormDialog } from "./UnitFormDialog";
import { addUnit, deleteUnit, loadAllUnits, updateUnit, type ProductUnitRow, type UnitFields } from "./unitRequests";

export type UnitManagementModalProps = {
  /** Shown as a dialog: adds the "Close" button. */
  onClose?: () => void;
};

const FORM_OPTIONS = { size: "sm", closeOnBackdropClick: false } as const;

/** "Manage Product Units": every unit of the firm, with add, edit and delete. */
export function UnitManagementModal({ onClose }: UnitManagementModalProps) {
  const { showModal } = useModal();
  const [units, setUnits] = useState<ProductUnitRow[]>([]);
  const [loading, setLoading] = useState(true);

  const reload = useCallback(async () => {
    setLoading(true);
    const result = await loadAllUnits();
    setLoading(false);
    if (!result.ok) {
      showToast(result.message, { variant: "danger" });
      return;
    }
    setUnits(Array.isArray(result.data) ? result.data : []);
  }, []);

  useEffect(() => {
    void reload();
  }, [reload]);

  const save = async (loaderText: string, successText: string, send: () => ReturnType<typeof addUnit>) => {
    const saved = await saveUnderLoader(loaderText, successText, send);
    if (saved) void reload();
    return saved;
  };

  const openAdd = () =>
    showModal(
      (res) => (
        <UnitFormDialog
          title="Add Unit"
          submitLabel="Add Unit"
          onSubmit={(fields) => save("Adding unit...", "Unit added successfully!", () => addUnit(fields))}
          res={res}
        />
      ),
      FORM_OPTIONS,
    );

  const openEdit = (unit: ProductUnitRow) =>
    showModal(
      (res) => (
        <UnitFormDialog
          title="Edit Unit"
          submitLabel="Update"
          initial={{ name: unit.name, shortform: unit.shortform }}
          onSubmit={(fields: UnitFields) => save("Updating unit...", "Unit updated successfully!", () => updateUnit(unit._id, fields))}
          res={res}
        />
      ),
      FORM_OPTIONS,
    );

  const remove = async (unit: ProductUnitRow) => {
    const deleted = await confirmAndDelete({
      showModal,
      title: "Delete Unit",
      description: `Are you sure you want to delete ${unit.name}? This action cannot be undone. The unit must be removed from all product heads, product codes, and enquiries first.`,
      loaderText: "Deleting unit...",
      target: "ProductUnit",
      id: unit._id,
      name: unit.name,
      callDelete: () => deleteUnit(unit._id),
      successText: "Unit deleted successfully.",
      fallbackText: "Failed to delete unit.",
    });
    if (deleted) void reload();
  };

  const columns: ColumnDescriptor<ProductUnitRow>[] = [
    { key: "name", label: "Display Name" },
    { key: "shortform", label: "Shortform" },
    editColumn((unit: ProductUnitRow) => void openEdit(unit)),
    deleteColumn((unit: ProductUnitRow) => void remove(unit)),
  ];

  return (
    <div className="flex flex-col gap-4 p-6">
      <div className="flex items-center justify-between gap-3">
        <h2 className="text-xl font-semibold">Manage Product Units</h2>
        <Button onPress={() => void openAdd()}>
          <Plus className="size-4" aria-hidden="true" /> Add Unit
        </Button>
      </div>
      <DataTable
        id="unit-management-table"
        columns={columns}
        data={units}
        keyExtractor={(unit) => unit._id}
        isLoading={loading && units.length === 0}
        emptyMessage="No units yet. Click Add Unit to create one."
      />
      {onClose ? (
        <div className="flex justify-end">
          <Button variant="secondary" onPress={onClose}>
            Close
          </Button>
        </div>
      ) : null}
    </div>
  );
}
