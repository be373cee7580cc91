export { EditContactPersonModal, type EditContactPersonModalProps } from "./EditContactPersonModal";
export { fitPhoneDigits, groupPhoneDigits, phoneDigits } from "./phoneDigits";
