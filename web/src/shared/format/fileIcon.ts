/** "🖼️" images, "📄" PDFs, "📊" spreadsheets, "📝" word documents, "📎" anything else. */
export function fileIcon(mimeType: string | undefined): string {
  const type = (mimeType ?? "").toLowerCase();
  if (type.startsWith("image/")) return "🖼️";
  if (type === "application/pdf") return "📄";
  if (type.includes("spreadsheet") || type.includes("excel")) return "📊";
  if (type.includes("word")) return "📝";
  return "📎";
}
