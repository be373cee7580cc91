import type { DocumentFontFiles } from "@vornhal/model/documents/pdfText";
import boldFontAddress from "@expo-google-fonts/noto-sans-devanagari/700Bold/NotoSansDevanagari_700Bold.ttf?url";

/** The bold face the label sheet prints names in (Latin, the rupee sign and Devanagari), fetched when a sheet is made. */
export async function loadLabelFont(): Promise<DocumentFontFiles> {
  const reply = await fetch(boldFontAddress);
  if (!reply.ok) throw new Error(`Could not load the label font (${reply.status})`);
  return { bold: new Uint8Array(await reply.arrayBuffer()) };
}
