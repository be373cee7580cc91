import { act, render, screen } from "@testing-library/react";
import { createRef } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { htmlToLexicalState, htmlToRteProState, rteProStateToHtml } from "./converters";
import { RichTextEditorPro } from "./RichTextEditorPro";
import { SimpleLexicalEditor } from "./SimpleLexicalEditor";
import type { RichTextEditorProHandle, SimpleLexicalEditorHandle } from "./types";

afterEach(() => vi.restoreAllMocks());

const textOf = (json: string) => {
  const texts: string[] = [];
  const walk = (node: { text?: string; children?: unknown[] }) => {
    if (typeof node.text === "string") texts.push(node.text);
    (node.children as Array<typeof node> | undefined)?.forEach(walk);
  };
  walk((JSON.parse(json) as { root: { children: unknown[] } }).root);
  return texts.join("|");
};

describe("SimpleLexicalEditor", () => {
  it("tells state JSON from HTML in setEditorState", () => {
    const ref = createRef<SimpleLexicalEditorHandle>();
    render(<SimpleLexicalEditor ref={ref} />);
    const json = htmlToLexicalState("<p>from json</p>");
    act(() => ref.current?.setEditorState(`  \n\t${json}`));
    expect(textOf(ref.current!.getEditorState())).toBe("from json");
    act(() => ref.current?.setEditorState("<p>{</p>"));
    expect(textOf(ref.current!.getEditorState())).toBe("{");
    act(() => ref.current?.setEditorState('<p>{"root" as text</p>'));
    expect(textOf(ref.current!.getEditorState())).toBe('{"root" as text');
  });

  it("logs a broken JSON and keeps what it had", () => {
    const log = vi.spyOn(console, "error").mockImplementation(() => {});
    const ref = createRef<SimpleLexicalEditorHandle>();
    render(<SimpleLexicalEditor ref={ref} value={htmlToLexicalState("<p>kept</p>")} />);
    act(() => ref.current?.setEditorState('{"root": broken'));
    expect(log).toHaveBeenCalledWith("Failed to set editor state from JSON:", expect.anything());
    expect(textOf(ref.current!.getEditorState())).toBe("kept");
  });

  it("applies the first non-empty value once, appends paragraphs and reports changes", () => {
    const onChange = vi.fn();
    const ref = createRef<SimpleLexicalEditorHandle>();
    const { rerender } = render(<SimpleLexicalEditor ref={ref} value="" onChange={onChange} />);
    rerender(<SimpleLexicalEditor ref={ref} value={htmlToLexicalState("<p>first</p>")} onChange={onChange} />);
    rerender(<SimpleLexicalEditor ref={ref} value={htmlToLexicalState("<p>ignored</p>")} onChange={onChange} />);
    expect(textOf(ref.current!.getEditorState())).toBe("first");
    act(() => ref.current?.appendParagraph("added"));
    expect(textOf(ref.current!.getEditorState())).toBe("first|added");
    expect(textOf(onChange.mock.lastCall?.[0] as string)).toBe("first|added");
  });

  it("logs a value it cannot restore and stays empty", () => {
    const log = vi.spyOn(console, "error").mockImplementation(() => {});
    const ref = createRef<SimpleLexicalEditorHandle>();
    render(<SimpleLexicalEditor ref={ref} value="{nope" />);
    expect(log).toHaveBeenCalledWith("Failed to restore editor state:", expect.anything());
    expect(textOf(ref.current!.getEditorState())).toBe("");
  });

  it("shows its toolbar and placeholder, and neither toolbar nor editing when read-only", () => {
    const { unmount } = render(<SimpleLexicalEditor />);
    for (const name of ["Bold", "Italic", "Underline", "Bullet", "Number"]) expect(screen.getByRole("button", { name })).toBeInTheDocument();
    expect(screen.getByText("Enter text...")).toBeInTheDocument();
    unmount();
    const { container } = render(<SimpleLexicalEditor readOnly placeholder="Notes" />);
    expect(screen.queryByRole("toolbar")).toBeNull();
    expect(container.querySelector("[contenteditable]")).toHaveAttribute("contenteditable", "false");
  });
});

describe("RichTextEditorPro", () => {
  it("loads HTML through setEditorState, keeping the picture, and inserts text", () => {
    const ref = createRef<RichTextEditorProHandle>();
    render(<RichTextEditorPro ref={ref} />);
    const html =
      '<p><span style="color: rgb(0, 0, 255);">Dear</span> customer</p><div style="text-align:center;"><img src="data:image/png;base64,AAAA" alt="logo"></div>';
    act(() => ref.current?.setEditorState(html));
    const state = ref.current!.getEditorState();
    expect(rteProStateToHtml(state)).toBe(rteProStateToHtml(htmlToRteProState(html)));
    act(() => ref.current?.insertText("{{name}}"));
    expect(textOf(ref.current!.getEditorState())).toContain("{{name}}");
  });

  it("has every toolbar control, with the link button named for inserting", () => {
    render(<RichTextEditorPro />);
    const names = [
      "Bold",
      "Italic",
      "Underline",
      "Strikethrough",
      "Superscript",
      "Subscript",
      "Text color",
      "Background color",
      "Align left",
      "Align center",
      "Align right",
      "Justify",
      "Bulleted list",
      "Numbered list",
      "Outdent",
      "Indent",
      "Insert link",
      "Insert image",
      "Horizontal rule",
      "Clear formatting",
      "Undo",
      "Redo",
    ];
    for (const name of names) expect(screen.getByRole("button", { name })).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Undo" })).toBeDisabled();
    for (const name of ["Block type", "Font family", "Font size", "Line height"]) expect(screen.getByRole("combobox", { name })).toBeInTheDocument();
    expect(screen.getByRole("combobox", { name: "Line height" })).toHaveValue("1.5");
    expect(screen.getByText("Start typing…")).toBeInTheDocument();
  });
});
