import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import type { DocumentFontFiles } from "@vornhal/model/documents/pdfText";

const FONT_PACKAGE = "@expo-google-fonts/noto-sans-devanagari";

const fontFile = (path: string) => readFileSync(fileURLToPath(import.meta.resolve(`${FONT_PACKAGE}/${path}`)));

let files: DocumentFontFiles | null = null;

/** The documents' font (Latin, the rupee sign and Devanagari), read once from its package. */
export function documentFontFiles(): DocumentFontFiles {
  files ??= {
    normal: fontFile("400Regular/NotoSansDevanagari_400Regular.ttf"),
    bold: fontFile("700Bold/NotoSansDevanagari_700Bold.ttf"),
  };
  return files;
}
