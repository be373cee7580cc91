import { deferredComponent } from "../boot/deferredComponent";

// The modal frame and its buttons stay off the start path: the provider loads them once the
// first screen is up.

export const StackedModal = deferredComponent(() => import("./StackedModal").then((module) => ({ default: module.StackedModal })));

export const DiscardChangesDialog = deferredComponent(() =>
  import("./DiscardChangesDialog").then((module) => ({ default: module.DiscardChangesDialog })),
);
