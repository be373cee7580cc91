import { showModalImperative } from "@/core/modals";
import type { LabelLocation } from "./labelLocation";
import { QrLabelModal } from "./QrLabelModal";

/** Opens the label dialog for one or more locations; settles when it closes (at once for an empty list). */
export async function openQrLabelModal(locations: LabelLocation[]): Promise<void> {
  if (locations.length === 0) return;
  await showModalImperative<void>((res) => <QrLabelModal locations={locations} res={res} />, { size: "xl" });
}
