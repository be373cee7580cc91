import { ConversionError, lexicalStateToHtmlChecked } from "./converters";
import type { LineWithDescription } from "./types";

/** A line whose description could not be turned into HTML; the caller keeps the text and refuses the save. */
export class LineDescriptionError extends Error {
  readonly lineNumber: number;

  constructor(lineNumber: number) {
    super(`Line ${lineNumber}: the description could not be converted.`);
    this.name = "LineDescriptionError";
    this.lineNumber = lineNumber;
  }
}

const nextTurn = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/**
 * Copies of the lines with each editor-state description turned into HTML, one line at a
 * time with a pause between lines so a long document does not freeze the page. Rejects with
 * a `LineDescriptionError` naming the first line whose description does not convert, rather
 * than letting its text be saved empty.
 */
export async function convertLineDescriptions<T extends LineWithDescription>(lines: readonly T[]): Promise<T[]> {
  const converted: T[] = [];
  for (const [index, line] of lines.entries()) {
    if (index > 0) await nextTurn();
    const description = line.description ?? "";
    if (!description.trim()) {
      converted.push({ ...line, description: "" });
      continue;
    }
    try {
      converted.push({ ...line, description: lexicalStateToHtmlChecked(description) });
    } catch (error) {
      if (error instanceof ConversionError) throw new LineDescriptionError(index + 1);
      throw error;
    }
  }
  return converted;
}
