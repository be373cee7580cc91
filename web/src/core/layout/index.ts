export { preferencesStore, PREFERENCES_STORAGE_KEY, type Preferences } from "./preferencesStore";
export { zoomLevels, findZoomLevel, type ZoomLevel } from "./zoomLevels";
export { appZoom, applyZoomLevel, usableZoomFactor } from "./appZoom";
export { AppLayout, sidebarShows } from "./AppLayout";
export { SidebarProvider, useSidebar } from "./SidebarProvider";
export { SidebarPanel } from "./Sidebar";
export { SidebarLinkRow } from "./SidebarLinkRow";
