import { lazy } from "react";
import { appZoom, preferencesStore } from "@/core/layout";
import { registerCalculatorModal } from "@/core/modals";
import { registerServiceWorker, versionCheck } from "@/core/pwa";

/** The entry module's start-up steps before the first render, in their fixed order. */
export function startClient(): void {
  registerCalculatorModal(lazy(() => import("@/features/calculator/CalculatorModal")));
  versionCheck();
  registerServiceWorker();
  void appZoom(preferencesStore.getState().zoomLevel);
}
