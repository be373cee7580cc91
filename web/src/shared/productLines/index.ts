export { ColumnLabels, LINE_GRID_CLASS } from "./ColumnLabels";
export { PencilLabel } from "./PencilLabel";
export { PriceTooltip } from "./PriceTooltip";
export { lineAmountTexts } from "./lineAmounts";
export { dayInputText, middayOf, midnightOf } from "./lineDate";
export { readCodeDetails, valuesFromPickedCode, isEditorState, notesHtml, type CodeDetails } from "./productCodeDetails";
export { useCodeDetails } from "./useCodeDetails";
export { useUnitOptions } from "./useUnitOptions";
