import { registerRecordOpener, notOpenable, viewRecordById, type RecordRow } from "@/core/records";

const hasPersonFields = (row: RecordRow) => typeof row.firstName === "string";

async function readPerson(id: string): Promise<RecordRow | undefined> {
  const result = await viewRecordById("contact-person", id);
  return result.ok ? result.data : undefined;
}

/**
 * Records of type `ContactPerson` (a customer's contact person) open the edit dialog with the
 * row's fields as its defaults, or with the person as the service has it when the row carries
 * only the id. The dialog's code loads only when first used.
 */
export function registerContactPersonOpener(): () => void {
  return registerRecordOpener("ContactPerson", async ({ id, row }) => {
    const record = hasPersonFields(row) ? row : await readPerson(id);
    if (!record) return notOpenable("This contact person could not be read. ID copied to clipboard.");
    const { openContactPersonEditor } = await import("./openContactPersonEditor");
    await openContactPersonEditor("customer", { mode: "edit", id, record });
  });
}
