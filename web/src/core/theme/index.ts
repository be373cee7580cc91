export { mergeClassNames } from "./mergeClassNames";
