export { ContactPersonEditor, type ContactPersonEditorProps, type ContactPersonTarget } from "./ContactPersonEditor";
export { EditContactPersonModal, type EditContactPersonModalProps } from "./EditContactPersonModal";
export { openContactPersonEditor } from "./openContactPersonEditor";
export { CONTACT_PERSON_KINDS, type ContactPersonKind, type ContactPersonRules } from "./contactPersonKinds";
export { fitPhoneDigits, groupPhoneDigits, phoneDigits } from "./phoneDigits";
