import type { PartialPermissionTree } from "@vornhal/model/permissions";
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { fetchGodowns, racksOfRoom, roomsOfGodown, scopedPlaces, stockedGodown, type Place } from "@/shared/locations";
import { emptyRow, type EntryRow } from "./entryRules";
import { fetchLineStock, fetchOfferedMakes } from "./entryRequests";

type Change = Partial<EntryRow> | ((row: EntryRow) => Partial<EntryRow>);

/**
 * The form's rows and the godowns the user may pick, with the cascade of each row: choosing a
 * line loads its stock and makes (one make, and one stocked godown, room and rack, are chosen by
 * themselves); a godown loads its rooms, a room its racks, each picking the single sensible one.
 */
export function useEntryRows(permissions: PartialPermissionTree | null | undefined) {
  const [rows, setRows] = useState<EntryRow[]>(() => [emptyRow("row-1")]);
  const [godowns, setGodowns] = useState<Place[]>([]);
  const scoped = useMemo(() => scopedPlaces(permissions), [permissions]);
  const rowsRef = useRef(rows);
  rowsRef.current = rows;
  const godownsRef = useRef(godowns);
  godownsRef.current = godowns;
  const nextKey = useRef(2);
  /** Each row's latest line choice; answers for an earlier one are dropped. */
  const choices = useRef(new Map<string, number>());

  useEffect(() => {
    let live = true;
    void fetchGodowns().then((all) => live && setGodowns(scoped.godowns(all)));
    return () => {
      live = false;
    };
  }, [scoped]);

  const patch = useCallback((key: string, change: Change) => {
    setRows((current) => current.map((row) => (row.key === key ? { ...row, ...(typeof change === "function" ? change(row) : change) } : row)));
  }, []);
  const rowOf = (key: string) => rowsRef.current.find((row) => row.key === key);

  const chooseRoom = useCallback(
    async (key: string, roomId: string) => {
      const row = rowOf(key);
      if (!row) return;
      patch(key, { fromRoomId: roomId, fromRackId: "", racks: [] });
      if (!roomId) return;
      const choice = await racksOfRoom(row.fromGodownId, roomId, row.stock, scoped);
      patch(key, (current) => (current.fromRoomId === roomId ? { racks: choice.racks, fromRackId: choice.rackId } : {}));
    },
    [patch, scoped],
  );

  const chooseGodown = useCallback(
    async (key: string, godownId: string) => {
      const row = rowOf(key);
      if (!row) return;
      patch(key, { fromGodownId: godownId, fromRoomId: "", fromRackId: "", rooms: [], racks: [] });
      if (!godownId) return;
      const choice = await roomsOfGodown(godownId, row.stock, scoped);
      patch(key, (current) =>
        current.fromGodownId === godownId ? { rooms: choice.rooms, fromRoomId: choice.roomId, racks: choice.racks, fromRackId: choice.rackId } : {},
      );
    },
    [patch, scoped],
  );

  const chooseLine = useCallback(
    async (key: string, productId: string) => {
      const choice = (choices.current.get(key) ?? 0) + 1;
      choices.current.set(key, choice);
      const current = () => choices.current.get(key) === choice;
      setRows((all) => all.map((row) => (row.key === key ? { ...emptyRow(key), note: row.note, productId, stockLoading: true } : row)));
      const [stock, makes] = await Promise.all([fetchLineStock(productId), fetchOfferedMakes(productId)]);
      if (!current()) return;
      const makeId = makes.length === 1 ? makes[0]!.id : "";
      const stockOfMake = makeId ? await fetchLineStock(productId, makeId) : stock;
      if (!current()) return;
      patch(key, { stock: stockOfMake, stockLoading: false, makes, makeId, makeRequired: makes.length > 1 });
      rowsRef.current = rowsRef.current.map((row) => (row.key === key ? { ...row, stock: stockOfMake } : row));
      const godownId = stockedGodown(godownsRef.current, stockOfMake);
      if (godownId) await chooseGodown(key, godownId);
    },
    [patch, chooseGodown],
  );

  const chooseMake = useCallback(
    async (key: string, makeId: string) => {
      const row = rowOf(key);
      if (!row) return;
      patch(key, { makeId, stockLoading: true });
      const stock = await fetchLineStock(row.productId, makeId || undefined);
      patch(key, (current) => (current.makeId === makeId ? { stock, stockLoading: false } : {}));
    },
    [patch],
  );

  const addRow = useCallback(() => {
    const key = `row-${nextKey.current++}`;
    setRows((current) => [...current, emptyRow(key)]);
  }, []);
  const removeRow = useCallback((key: string) => setRows((current) => (current.length > 1 ? current.filter((row) => row.key !== key) : current)), []);

  return { rows, godowns, patch, chooseLine, chooseMake, chooseGodown, chooseRoom, addRow, removeRow };
}
