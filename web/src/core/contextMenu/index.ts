export { AppContextMenuScope } from "./AppContextMenuScope";
export { contextMenuRegistry, itemsForTarget } from "./contextMenuRegistry";
export { useContextMenuItems } from "./useContextMenuItems";
export { readClipboardText, writeClipboardText } from "./clipboard";
export type { ContextMenuItem } from "./contextMenuTypes";
export * from "./icons";
