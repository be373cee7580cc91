export { DayRange, FilterModalFooter, Section, boundToDay, dayToBound, dayEndBound } from "./FilterSections";
export { MenuAction } from "./MenuAction";
export { PartyQuickFilters, PO_NUMBER_DELAY_MS, type PartyQuickFilter } from "./PartyQuickFilters";
export { AdvancedFilterHeading } from "./AdvancedFilterHeading";
