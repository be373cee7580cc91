export {
  registerRecordOpener,
  registeredRecordOpener,
  notOpenable,
  type NavigateAfterClosing,
  type NotOpenable,
  type RecordOpener,
  type RecordOpenerContext,
  type RecordRow,
} from "./recordOpeners";
export { viewRecordById, viewRecordList, searchRecordList } from "./recordReads";
