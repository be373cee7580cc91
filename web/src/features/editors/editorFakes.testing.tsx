// A stand-in for the rich-text editors in component tests: a plain text area behind the same handle.
import { forwardRef, useImperativeHandle, useRef } from "react";

const FakeEditor = forwardRef<unknown, { value?: string; placeholder?: string }>(function FakeEditor({ value }, ref) {
  const area = useRef<HTMLTextAreaElement>(null);
  useImperativeHandle(ref, () => ({
    getEditorState: () => area.current?.value ?? "",
    setEditorState: (text: string) => void (area.current && (area.current.value = text)),
    appendParagraph: (text: string) => void (area.current && (area.current.value += `\n${text}`)),
  }));
  return <textarea aria-label="Description" ref={area} defaultValue={value} />;
});

class LineDescriptionError extends Error {}

/** For `vi.mock("@/features/editors", …)`: descriptions become "<p>text</p>" on sending. */
export const fakeEditorsModule = () => ({
  SimpleLexicalEditor: FakeEditor,
  LineDescriptionError,
  htmlToLexicalState: (html: string) => html,
  editorStartState: (description: string) => (description.trim() ? description : ""),
  lexicalStateToHtml: (state: string) => state,
  convertLineDescriptions: async (lines: Array<{ description: string }>) =>
    lines.map((line) => ({ ...line, description: `<p>${line.description}</p>` })),
});
