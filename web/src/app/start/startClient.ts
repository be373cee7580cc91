import { lazy } from "react";
import { appZoom, preferencesStore } from "@/core/layout";
import { registerCalculatorModal, registerPageModals } from "@/core/modals";
import { registerRouteTables } from "@/core/routes";
import { navTable } from "../routes/navTable";
import { routeList } from "../routes/routeList";
import { registerServiceWorker, versionCheck } from "@/core/pwa";
import { registerMasterRecordOpeners } from "@/features/masterRecords/recordOpeners";
import { registerCustomerOpeners } from "@/pages/data-entry/customers/registerCustomerOpeners";
import { registerSupplierOpeners } from "@/pages/data-entry/suppliers/registerSupplierOpeners";
import { registerProductHeadOpener } from "@/pages/data-entry/products/registerProductHeadOpener";
import { registerProductCodeOpener } from "@/pages/data-entry/products/product-code/registerProductCodeOpener";

/** The entry module's start-up steps before the first render, in their fixed order. */
export function startClient(): void {
  registerRouteTables({ navTable, routeList });
  registerCalculatorModal(lazy(() => import("@/features/calculator/CalculatorModal")));
  registerPageModals(routeList);
  registerMasterRecordOpeners();
  registerCustomerOpeners();
  registerSupplierOpeners();
  registerProductHeadOpener();
  registerProductCodeOpener();
  versionCheck();
  registerServiceWorker();
  void appZoom(preferencesStore.getState().zoomLevel);
}
