import { showModalImperative } from "@/core/modals";
import { ContactPersonEditor, type ContactPersonTarget } from "./ContactPersonEditor";
import type { ContactPersonKind } from "./contactPersonKinds";

/** Opens the contact-person editor; resolves true once the person is saved. */
export const openContactPersonEditor = (kind: ContactPersonKind, target: ContactPersonTarget) =>
  showModalImperative<boolean>((res) => <ContactPersonEditor kind={kind} target={target} res={res} />, { size: "lg", closeOnBackdropClick: false });
