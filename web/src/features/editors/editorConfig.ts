import { CodeHighlightNode, CodeNode } from "@lexical/code";
import { HorizontalRuleNode } from "@lexical/extension";
import { AutoLinkNode, LinkNode } from "@lexical/link";
import { ListItemNode, ListNode } from "@lexical/list";
import { HeadingNode, QuoteNode } from "@lexical/rich-text";
import { TextNode, type EditorThemeClasses, type Klass, type LexicalNode, type LexicalNodeConfig } from "lexical";
import { ExtendedTextNode } from "./nodes/ExtendedTextNode";
import { ImageNode } from "./nodes/ImageNode";

export const SIMPLE_NAMESPACE = "RichTextEditor";
export const PRO_NAMESPACE = "RichTextEditorPro";

const sharedTheme: EditorThemeClasses = {
  paragraph: "vx-rte-paragraph",
  quote: "vx-rte-quote",
  heading: { h1: "vx-rte-h1", h2: "vx-rte-h2", h3: "vx-rte-h3", h4: "vx-rte-h4", h5: "vx-rte-h5", h6: "vx-rte-h6" },
  list: {
    ul: "vx-rte-ul",
    ol: "vx-rte-ol",
    listitem: "vx-rte-li",
    nested: { listitem: "vx-rte-nested-li" },
  },
  text: {
    bold: "vx-rte-bold",
    italic: "vx-rte-italic",
    underline: "vx-rte-underline",
    strikethrough: "vx-rte-strikethrough",
    underlineStrikethrough: "vx-rte-underline-strikethrough",
    subscript: "vx-rte-subscript",
    superscript: "vx-rte-superscript",
    code: "vx-rte-text-code",
    highlight: "vx-rte-highlight",
  },
};

export const simpleTheme: EditorThemeClasses = {
  ...sharedTheme,
  code: "vx-rte-code",
};

export const proTheme: EditorThemeClasses = {
  ...sharedTheme,
  link: "vx-rte-link",
  hr: "vx-rte-hr",
  image: "vx-rte-image",
};

export const simpleNodes: ReadonlyArray<Klass<LexicalNode>> = [HeadingNode, QuoteNode, ListNode, ListItemNode, CodeNode, CodeHighlightNode];

export const proNodes: ReadonlyArray<LexicalNodeConfig> = [
  ExtendedTextNode,
  { replace: TextNode, with: (node: TextNode) => new ExtendedTextNode(node.__text), withKlass: ExtendedTextNode },
  ListNode,
  ListItemNode,
  HeadingNode,
  QuoteNode,
  LinkNode,
  AutoLinkNode,
  HorizontalRuleNode,
  ImageNode,
];

/** Logs errors of a live editor under the given tag instead of breaking the page. */
export function logEditorError(tag: string) {
  return (error: Error) => console.error(tag, error);
}
