export { FileDropZone, type FileDropZoneProps } from "./FileDropZone";
export { FileDropList, type FileDropListProps } from "./FileDropList";
export { planChosenFiles, type ChosenFilesPlan } from "./chosenFiles";
