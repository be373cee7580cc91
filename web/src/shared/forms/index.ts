export { Labelled, TextField, fieldBoxClass, type TextFieldProps } from "./FormFields";
