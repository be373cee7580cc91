import { useEffect, useMemo } from "react";
import type { ColumnDescriptor } from "./columnTypes";
import type { TableController } from "./tableControllerContext";

/**
 * Registers a table's columns with the controller. It depends on the joined keys only,
 * so a page that rebuilds its descriptor objects on every render does not re-register.
 */
export function useRegisteredColumns<Row>(controller: TableController | null, id: string | undefined, columns: ColumnDescriptor<Row>[]) {
  const joinedKeys = columns.map((column) => column.key).join("\u0000");
  const registered = useMemo(
    () => columns.map(({ render: _render, ...rest }) => rest),
    // Only a change of keys matters here (see above).
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [joinedKeys],
  );
  const register = controller?.registerTable;
  const unregister = controller?.unregisterTable;
  useEffect(() => {
    if (!id || !register || !unregister) return;
    register(id, registered);
    return () => unregister(id);
  }, [id, register, unregister, registered]);
}
