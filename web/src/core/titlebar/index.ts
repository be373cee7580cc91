export { DesktopTitleBar, DRAG_REGION_ATTRIBUTE } from "./DesktopTitleBar";
export { buildMenuModel, menuAction, type MenuTopItem, type MenuPanelItem } from "./menuModel";
export { glassClipPath } from "./glassClipPath";
