import { lazy } from "react";
import { appZoom, preferencesStore } from "@/core/layout";
import { registerCalculatorModal, registerPageModals } from "@/core/modals";
import { registerRouteTables } from "@/core/routes";
import { navTable } from "../routes/navTable";
import { routeList } from "../routes/routeList";
import { registerServiceWorker, versionCheck } from "@/core/pwa";

/** The entry module's start-up steps before the first render, in their fixed order. */
export function startClient(): void {
  registerRouteTables({ navTable, routeList });
  registerCalculatorModal(lazy(() => import("@/features/calculator/CalculatorModal")));
  registerPageModals(routeList);
  versionCheck();
  registerServiceWorker();
  void appZoom(preferencesStore.getState().zoomLevel);
}
