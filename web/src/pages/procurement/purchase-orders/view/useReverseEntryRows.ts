import type { PurchaseOrderArrivalLine } from "@vornhal/model/records";
import type { PartialPermissionTree } from "@vornhal/model/permissions";
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { fetchGodowns, fetchRacks, fetchRooms, fetchStockByProductCode, scopedPlaces, type Place } from "@/shared/locations";
import { emptyReverseRow, type ReverseRow } from "./reverseEntryRules";

type Change = Partial<ReverseRow> | ((row: ReverseRow) => Partial<ReverseRow>);

/** The only place offered, when exactly one is. */
const lonePlace = (places: readonly Place[]) => (places.length === 1 ? places[0]!._id : "");

/**
 * The return's rows and the godowns in the user's scope, with each row's cascade: a godown
 * loads its rooms, a room its racks (both in scope), and a level with one place left takes
 * it by itself; with one godown in scope every row starts there.
 */
export function useReverseEntryRows(permissions: PartialPermissionTree | null | undefined, lines: readonly PurchaseOrderArrivalLine[]) {
  const [rows, setRows] = useState<ReverseRow[]>(() => [emptyReverseRow("rev-row-1")]);
  const [godowns, setGodowns] = useState<Place[]>([]);
  const scoped = useMemo(() => scopedPlaces(permissions), [permissions]);
  const nextNumber = useRef(2);
  const rowsRef = useRef(rows);
  rowsRef.current = rows;
  /** Each row's latest godown and room; answers for an earlier choice are dropped. */
  const latest = useRef(new Map<string, { godownId: string; roomId: string }>());
  const latestOf = (id: string) => latest.current.get(id) ?? { godownId: "", roomId: "" };
  const godownsRef = useRef(godowns);
  godownsRef.current = godowns;

  const patch = useCallback((id: string, change: Change) => {
    setRows((current) => current.map((row) => (row.id === id ? { ...row, ...(typeof change === "function" ? change(row) : change) } : row)));
  }, []);

  const chooseRoom = useCallback(
    async (id: string, roomId: string) => {
      latest.current.set(id, { ...latestOf(id), roomId });
      patch(id, { intoRoomId: roomId, intoRackId: "", racks: [] });
      if (!roomId) return;
      const racks = scoped.racks(await fetchRacks(roomId));
      if (latestOf(id).roomId === roomId) patch(id, { racks, intoRackId: lonePlace(racks) });
    },
    [patch, scoped],
  );

  const chooseGodown = useCallback(
    async (id: string, godownId: string) => {
      latest.current.set(id, { godownId, roomId: "" });
      patch(id, { intoGodownId: godownId, intoRoomId: "", intoRackId: "", rooms: [], racks: [] });
      if (!godownId) return;
      const rooms = scoped.rooms(await fetchRooms(godownId));
      if (latestOf(id).godownId !== godownId) return;
      patch(id, { rooms });
      const roomId = lonePlace(rooms);
      if (roomId) await chooseRoom(id, roomId);
    },
    [patch, scoped, chooseRoom],
  );

  useEffect(() => {
    let live = true;
    void fetchGodowns().then((all) => {
      if (!live) return;
      const mine = scoped.godowns(all);
      setGodowns(mine);
      const godownId = lonePlace(mine);
      if (godownId) for (const row of rowsRef.current) if (!row.intoGodownId) void chooseGodown(row.id, godownId);
    });
    return () => {
      live = false;
    };
  }, [scoped, chooseGodown]);

  /** Takes a PO line: its whole returnable quantity, its price and tax, and its stock by place. */
  const chooseLine = useCallback(
    async (id: string, poLineId: string) => {
      const line = lines.find((candidate) => candidate.poLineId === poLineId);
      if (!line) return patch(id, { poLineId: "", qty: 1, pricePerUnit: 0, taxRateInPercentage: 0, stock: [], stockLoading: false });
      patch(id, {
        poLineId,
        qty: line.remaining,
        pricePerUnit: line.pricePerUnit,
        taxRateInPercentage: line.taxRateInPercentage,
        stock: [],
        stockLoading: true,
      });
      const stock = await fetchStockByProductCode(line.idOfProductCode);
      patch(id, (row) => (row.poLineId === poLineId ? { stock, stockLoading: false } : {}));
    },
    [lines, patch],
  );

  const addRow = useCallback(() => {
    const id = `rev-row-${nextNumber.current++}`;
    setRows((current) => [...current, emptyReverseRow(id)]);
    const godownId = lonePlace(godownsRef.current);
    if (godownId) void chooseGodown(id, godownId);
  }, [chooseGodown]);

  const removeRow = useCallback((id: string) => setRows((current) => (current.length > 1 ? current.filter((row) => row.id !== id) : current)), []);

  return { rows, godowns, patch, chooseLine, chooseGodown, chooseRoom, addRow, removeRow };
}
