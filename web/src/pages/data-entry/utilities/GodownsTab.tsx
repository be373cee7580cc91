import { mayWriteGodowns } from "@vornhal/model/permissions/locationRights";
import { showModalImperative } from "@/core/modals";
import { Button } from "@/shared/kit";
import { openQrLabelModal, type LabelLocation } from "@/shared/locationLabels";
import { usePerm } from "@/shared/permissions";
import type { ColumnDescriptor } from "@/shared/table";
import {
  actionsColumn,
  addGodown,
  countOf,
  loadGodowns,
  openPlaceForm,
  PlaceListView,
  placeWordings,
  qrColumn,
  removePlace,
  RoomsPage,
  searchGodowns,
  updateGodown,
  usePlaceList,
  WHOLE_LIST,
  type GodownRow,
  type PlaceFields,
} from "../shared/warehouses";

const labelOf = (godown: GodownRow): LabelLocation => ({ _id: godown._id, name: godown.name, locationType: "godown" });

/** The Warehouses tab: every godown with its structure, rooms and QR labels; writes for firm-wide godown rights. */
export function GodownsTab() {
  const canWrite = mayWriteGodowns(usePerm());
  const list = usePlaceList<GodownRow>({
    pageSize: WHOLE_LIST,
    loadPage: loadGodowns,
    searchRecords: searchGodowns,
    firstLoadTitle: "Loading godowns...",
    failedText: "Failed to load godowns",
  });

  const openForm = async (godown?: GodownRow) => {
    const send = (fields: PlaceFields) => (godown ? updateGodown(godown._id, fields) : addGodown(fields));
    if (await openPlaceForm(placeWordings.godown, { row: godown, send })) list.reload();
  };
  const remove = async (godown: GodownRow) => {
    if (await removePlace(placeWordings.godown, godown)) list.reload();
  };

  const openRooms = async (godown: GodownRow) => {
    await showModalImperative((res) => <RoomsPage godownIdProp={godown._id} godownNameProp={godown.name} res={res} />, { size: "cover" });
    // Room and rack counts may have changed meanwhile.
    list.reload();
  };

  const columns: ColumnDescriptor<GodownRow>[] = [
    {
      key: "name",
      label: "Godown Name",
      render: (godown) => (
        <div>
          <div className="font-medium">{godown.name}</div>
          {godown.description ? <div className="text-xs text-muted">{godown.description}</div> : null}
        </div>
      ),
    },
    {
      key: "structure",
      label: "Structure",
      render: (godown) => `${countOf(godown.roomCount, "room", "rooms")} · ${countOf(godown.rackCount, "rack", "racks")}`,
    },
    qrColumn((godown: GodownRow) => void openQrLabelModal([labelOf(godown)])),
    {
      key: "rooms",
      label: "Rooms",
      render: (godown) => (
        <Button size="sm" variant="secondary" aria-label={`Manage Rooms of ${godown.name}`} onPress={() => void openRooms(godown)}>
          Manage Rooms
        </Button>
      ),
    },
    ...(canWrite
      ? [
          actionsColumn(
            (godown: GodownRow) => void openForm(godown),
            (godown: GodownRow) => void remove(godown),
          ),
        ]
      : []),
  ];

  return (
    <PlaceListView
      heading="Warehouses"
      countLabel={list.loadedOnce ? String(list.loadedCount) : undefined}
      onBulkQr={list.loadedCount > 0 ? () => void openQrLabelModal(list.loadedRows.map(labelOf)) : undefined}
      addLabel="Add Godown"
      onAdd={canWrite ? () => void openForm() : undefined}
      search={{ value: list.query, onChange: list.setQuery, placeholder: "Search godowns..." }}
      table={{
        id: "godown-table",
        columns,
        rows: list.rows,
        isLoading: !list.loadedOnce,
        emptyMessage: "No godowns yet. Add one to get started.",
      }}
    />
  );
}
