import { useContext } from "react";
import { TableControllerContext, type TableController } from "./tableControllerContext";

/** The column controller shared by every table of the application. */
export function useTableController(): TableController {
  const controller = useContext(TableControllerContext);
  if (!controller) throw new Error("useTableController must be used inside <TableControllerProvider>");
  return controller;
}

/** The controller when a provider is mounted, else null (tables without an id work anywhere). */
export function useOptionalTableController(): TableController | null {
  return useContext(TableControllerContext);
}
