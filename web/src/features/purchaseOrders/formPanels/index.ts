export { PurchaseOrderHeaderPanel, type PurchaseOrderHeaderPanelProps } from "./PurchaseOrderHeaderPanel";
export { PurchaseOrderLinePanel, type PurchaseOrderLinePanelHandle, type PurchaseOrderLinePanelProps } from "./PurchaseOrderLinePanel";
