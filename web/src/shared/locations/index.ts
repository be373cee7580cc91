export type { Place, StockGodown, StockRack, StockRoom, StockTree } from "./stockTree";
export { singlePlace } from "./stockTree";
export { fetchGodowns, fetchRacks, fetchRooms } from "./placeRequests";
export { scopedPlaces, type ScopedPlaces } from "./locationScopes";
export { racksOfRoom, roomsOfGodown, stockedGodown, type RackChoice, type RoomChoice } from "./locationCascade";
export { StockPlaceOption, quantityAt, type StockPlace, type StockPlaceOptionProps } from "./StockPlaceOption";
export { fetchStockByProductCode } from "./stockByProductCode";
export {
  flattenRackStock,
  makeLocationScopeMatcher,
  pickForInflow,
  pickForOutflow,
  type LocationChoice,
  type LocationFilter,
  type RackRow,
} from "./stockLocationAutoFill";
export * from "./LocationStockItems";
export { PlaceSelect, type PlaceSelectProps } from "./PlaceSelect";
export { StockPlaceSelects, type StockPlaceSelectsProps } from "./StockPlaceSelects";
