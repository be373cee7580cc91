import { $isTextNode, TextNode, type DOMConversionMap, type DOMConversionOutput, type LexicalNode } from "lexical";
import { filterInlineStyle } from "../safeContent";

/** Conversions of DOM text nodes are keyed "#text" and receive the text node itself. */
type TextConversionFn = (domNode: Text) => DOMConversionOutput | null;
type TextConversion = () => { conversion: TextConversionFn; priority?: 0 | 1 | 2 | 3 | 4 } | null;

/** The plain text node's own reading of a DOM text node. */
function coreTextConversion(): TextConversionFn | null {
  const importers = TextNode.prototype.$config().text?.importDOM as unknown as Record<string, TextConversion> | undefined;
  return importers?.["#text"]?.()?.conversion ?? null;
}

function appendStyle(node: LexicalNode, extra: string): void {
  if (!$isTextNode(node) || !extra) return;
  const own = node.getStyle().trim();
  node.setStyle(own ? `${own}${own.endsWith(";") ? "" : ";"} ${extra}` : extra);
}

/**
 * Reads a DOM text node as the plain text node does, then appends the inline style of the
 * element that held it (only the properties the editor writes itself).
 */
function $convertStyledText(domNode: Text): DOMConversionOutput | null {
  const core = coreTextConversion();
  const output = core ? core(domNode) : null;
  if (!output) return output;
  const holder = domNode.parentElement;
  const style = holder ? filterInlineStyle(holder.style.cssText) : "";
  if (style) {
    const nodes = Array.isArray(output.node) ? output.node : output.node ? [output.node] : [];
    for (const node of nodes) appendStyle(node, style);
  }
  return output;
}

/**
 * The Pro editor's text node: a text node of its own type that keeps the colours, fonts and
 * sizes of pasted or loaded HTML.
 */
export class ExtendedTextNode extends TextNode {
  $config() {
    return this.config("extended-text", {
      extends: TextNode,
      importDOM: {
        "#text": () => ({ conversion: $convertStyledText, priority: 1 }),
      } as unknown as DOMConversionMap,
    });
  }

  isSimpleText(): boolean {
    return this.__type === "extended-text" && this.__mode === 0;
  }
}

export function $isExtendedTextNode(node: LexicalNode | null | undefined): node is ExtendedTextNode {
  return node instanceof ExtendedTextNode;
}
