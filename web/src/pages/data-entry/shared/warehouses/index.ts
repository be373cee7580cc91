export { RoomsPage, type RoomsPageProps } from "./RoomsPage";
export { PlaceListView } from "./PlaceListView";
export { openPlaceForm, removePlace } from "./placeActions";
export { placeWordings } from "./placeWordings";
export { actionsColumn, countOf, qrColumn } from "./placeColumns";
export { usePlaceList } from "./usePlaceList";
export * from "./warehouseRequests";
