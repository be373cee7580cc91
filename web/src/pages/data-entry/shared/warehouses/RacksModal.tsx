import { mayOfferRackWrites } from "@vornhal/model/permissions/locationRights";
import type { ModalResolve } from "@/core/modals";
import { openQrLabelModal, type LabelLocation } from "@/shared/locationLabels";
import { usePerm } from "@/shared/permissions";
import type { ColumnDescriptor } from "@/shared/table";
import { PlaceListView } from "./PlaceListView";
import { openPlaceForm, removePlace } from "./placeActions";
import { placeWordings } from "./placeWordings";
import { actionsColumn, qrColumn } from "./placeColumns";
import { usePlaceList } from "./usePlaceList";
import { addRack, loadRacks, searchRacks, updateRack, WHOLE_LIST, type PlaceFields, type RackRow } from "./warehouseRequests";

export type RacksModalProps = { roomId: string; roomName: string; godownName: string; res: ModalResolve };

/** The racks of one room, all at once, with their search, forms, deletes and QR labels. */
export function RacksModal({ roomId, roomName, godownName }: RacksModalProps) {
  const canWrite = mayOfferRackWrites(usePerm());
  const list = usePlaceList<RackRow>({
    pageSize: WHOLE_LIST,
    loadPage: (start, end) => loadRacks(roomId, start, end),
    searchRecords: (query) => searchRacks(roomId, query),
    failedText: "Failed to load racks",
    listKey: roomId,
  });
  const labelOf = (rack: RackRow): LabelLocation => ({ _id: rack._id, name: rack.name, locationType: "rack", parentName: roomName });

  const openForm = async (rack?: RackRow) => {
    const send = (fields: PlaceFields) => (rack ? updateRack(rack._id, roomId, fields) : addRack(roomId, fields));
    if (await openPlaceForm(placeWordings.rack, { row: rack, parentName: roomName, send })) list.reload();
  };
  const remove = async (rack: RackRow) => {
    if (await removePlace(placeWordings.rack, rack)) list.reload();
  };

  const columns: ColumnDescriptor<RackRow>[] = [
    { key: "name", label: "Rack Name" },
    { key: "description", label: "Description" },
    qrColumn((rack: RackRow) => void openQrLabelModal([labelOf(rack)])),
    ...(canWrite
      ? [
          actionsColumn(
            (rack: RackRow) => void openForm(rack),
            (rack: RackRow) => void remove(rack),
          ),
        ]
      : []),
  ];

  return (
    <div className="p-6">
      <PlaceListView
        heading={`Racks in ${roomName}`}
        subtitle={godownName}
        countLabel={list.loadedOnce ? String(list.loadedCount) : undefined}
        onBulkQr={list.loadedCount > 0 ? () => void openQrLabelModal(list.loadedRows.map(labelOf)) : undefined}
        addLabel="Add Rack"
        onAdd={canWrite ? () => void openForm() : undefined}
        search={{ value: list.query, onChange: list.setQuery, placeholder: "Search racks..." }}
        table={{
          id: `rack-table-${roomId}`,
          columns,
          rows: list.rows,
          isLoading: !list.loadedOnce,
          emptyMessage: "No racks yet. Add one to get started.",
        }}
      />
    </div>
  );
}
