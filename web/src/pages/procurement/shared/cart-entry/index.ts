export { CartEntryShell, type CartEntryShellProps } from "./CartEntryShell";
export { FreeCartEntry } from "./FreeCartEntry";
export { SourceCartEntry, type SourceCartEntryProps } from "./SourceCartEntry";
