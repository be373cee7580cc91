export { ContactPersonEditor, type ContactPersonEditorProps, type ContactPersonTarget } from "./ContactPersonEditor";
export { EditContactPersonModal, type EditContactPersonModalProps } from "./EditContactPersonModal";
export { openContactPersonEditor } from "./openContactPersonEditor";
export type { ContactPersonKind } from "./contactPersonKinds";
