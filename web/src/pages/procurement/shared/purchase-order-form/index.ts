export { PurchaseOrderEntryForm } from "./PurchaseOrderEntryForm";
export { addMember } from "./members/addMember";
export { editMember } from "./members/editMember";
export { copyMember } from "./members/copyMember";
export { generateMember } from "./members/generateMember";
export { appendMember } from "./members/appendMember";
export { fromSourceMember } from "./members/fromSourceMember";
