export { Labelled, TextField, fieldBoxClass, type TextFieldProps } from "./FormFields";
export { ChoiceField, type Choice } from "./ChoiceField";
export { RichSelect, type RichOption, type RichSelectProps } from "./RichSelect";
export { figureProblem, firstFigureProblem } from "./figureProblem";
export { isEditorState } from "./editorState";
export { DayField, DayInput, DayRangeBox, type DayInputProps } from "./DayInput";
