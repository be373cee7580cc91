export { Labelled, TextField, fieldBoxClass, type TextFieldProps } from "./FormFields";
export { ChoiceField, type Choice } from "./ChoiceField";
