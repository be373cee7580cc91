import { mayWriteRoomsIn } from "@vornhal/model/permissions/locationRights";
import { useEffect, useState } from "react";
import { useNavigate, useParams } from "react-router-dom";
import { showModalImperative, type ModalResolve } from "@/core/modals";
import { Button } from "@/shared/kit";
import { openQrLabelModal, type LabelLocation } from "@/shared/locationLabels";
import { loadedCountLabel } from "@/shared/pageUtils";
import { usePerm } from "@/shared/permissions";
import type { ColumnDescriptor } from "@/shared/table";
import { PlaceListView } from "./PlaceListView";
import { openPlaceForm, removePlace } from "./placeActions";
import { placeWordings } from "./placeWordings";
import { actionsColumn, qrColumn } from "./placeColumns";
import { RacksModal } from "./RacksModal";
import { usePlaceList } from "./usePlaceList";
import { addRoom, findGodownName, loadRooms, searchRooms, updateRoom, type PlaceFields, type RoomRow } from "./warehouseRequests";

export type RoomsPageProps = {
  godownIdProp?: string;
  godownNameProp?: string;
  /** Set when the page is the body of a modal: the back button closes it. */
  res?: ModalResolve;
};

export const ROOMS_PAGE_SIZE = 20;
export const WAREHOUSES_TAB = "/data-entry/utilities?tab=warehouses";

/** The godown's name: the one handed in, else looked up by id (undefined until known). */
function useGodownName(godownId: string, given?: string) {
  // The answer is kept with the id it is for, so another godown's name never shows meanwhile.
  const [found, setFound] = useState<{ godownId: string; name: string | null }>();
  useEffect(() => {
    if (given !== undefined) return;
    let active = true;
    void findGodownName(godownId).then((name) => active && setFound({ godownId, name }));
    return () => {
      active = false;
    };
  }, [godownId, given]);
  return given ?? (found?.godownId === godownId ? found.name : null) ?? undefined;
}

/** The rooms of one godown, twenty a page, with their search, forms, deletes, racks and QR labels. */
export function RoomsPage({ godownIdProp, godownNameProp, res }: RoomsPageProps) {
  const params = useParams();
  const navigate = useNavigate();
  const godownId = godownIdProp ?? params.godownId ?? "";
  const godownName = useGodownName(godownId, godownNameProp);
  const canWrite = mayWriteRoomsIn(usePerm(), godownId);
  const list = usePlaceList<RoomRow>({
    pageSize: ROOMS_PAGE_SIZE,
    loadPage: (start, end) => loadRooms(godownId, start, end),
    searchRecords: (query) => searchRooms(godownId, query),
    firstLoadTitle: "Loading rooms...",
    failedText: "Failed to load rooms",
    listKey: godownId,
  });
  const labelOf = (room: RoomRow): LabelLocation => ({ _id: room._id, name: room.name, locationType: "room", parentName: godownName });
  const back = () => (res ? res() : navigate(WAREHOUSES_TAB));

  const openForm = async (room?: RoomRow) => {
    const send = (fields: PlaceFields) => (room ? updateRoom(room._id, godownId, fields) : addRoom(godownId, fields));
    if (await openPlaceForm(placeWordings.room, { row: room, parentName: godownName ?? "", send })) list.reload();
  };
  const remove = async (room: RoomRow) => {
    if (await removePlace(placeWordings.room, room)) list.reload();
  };

  const openRacks = async (room: RoomRow) => {
    await showModalImperative((close) => <RacksModal roomId={room._id} roomName={room.name} godownName={godownName ?? ""} res={close} />, {
      size: "2xl",
    });
    // Rack counts may have changed meanwhile.
    list.reload();
  };

  const columns: ColumnDescriptor<RoomRow>[] = [
    { key: "name", label: "Room Name" },
    { key: "description", label: "Description", render: (room) => room.description || "—" },
    qrColumn((room: RoomRow) => void openQrLabelModal([labelOf(room)])),
    {
      key: "racks",
      label: "Racks",
      render: (room) => (
        <Button size="sm" variant="secondary" onPress={() => void openRacks(room)}>
          Manage Racks ({room.rackCount})
        </Button>
      ),
    },
    ...(canWrite
      ? [
          actionsColumn(
            (room: RoomRow) => void openForm(room),
            (room: RoomRow) => void remove(room),
          ),
        ]
      : []),
  ];

  return (
    <div className="p-6">
      <PlaceListView
        heading={godownName === undefined ? "Rooms" : `Rooms in ${godownName}`}
        countLabel={list.loadedOnce ? loadedCountLabel(list.loadedCount, list.hasMore) : undefined}
        onBack={back}
        onBulkQr={list.loadedCount > 0 ? () => void openQrLabelModal(list.loadedRows.map(labelOf)) : undefined}
        addLabel="Add Room"
        onAdd={canWrite ? () => void openForm() : undefined}
        search={{ value: list.query, onChange: list.setQuery, placeholder: "Search rooms..." }}
        table={{
          id: `room-table-${godownId}`,
          columns,
          rows: list.rows,
          isLoading: !list.loadedOnce,
          emptyMessage: "No rooms yet. Add one to get started.",
          loadMore: list.loadedOnce && !list.hasSearchText && list.hasMore ? { run: list.loadMore, isFetching: list.isFetching } : undefined,
        }}
      />
    </div>
  );
}
