import {
  $applyNodeReplacement,
  DecoratorNode,
  type DOMConversionMap,
  type DOMConversionOutput,
  type DOMExportOutput,
  type EditorConfig,
  type LexicalNode,
  type NodeKey,
  type SerializedLexicalNode,
  type Spread,
} from "lexical";
import type { JSX } from "react";
import { isSafeImageSrc } from "../safeContent";
import { ImageView } from "./ImageView";

export const IMAGE_NODE_TYPE = "rte-pro-image";

export type ImageAlignment = "none" | "left" | "center" | "right";
export type ImageDimension = number | "inherit";

export type ImagePayload = {
  src: string;
  alt?: string;
  width?: ImageDimension;
  height?: ImageDimension;
  alignment?: ImageAlignment;
};

export type SerializedImageNode = Spread<
  { src: string; alt: string; width: ImageDimension; height: ImageDimension; alignment: ImageAlignment },
  SerializedLexicalNode
>;

const ALIGNMENTS: readonly ImageAlignment[] = ["none", "left", "center", "right"];

function dimension(value: unknown): ImageDimension {
  const number = typeof value === "string" ? Number.parseFloat(value) : value;
  return typeof number === "number" && Number.isFinite(number) && number > 0 ? Math.round(number) : "inherit";
}

/** The inline style of the picture in HTML for each alignment. */
export function imageStyleFor(alignment: ImageAlignment): string {
  switch (alignment) {
    case "center":
      return "display:inline-block;max-width:100%;";
    case "left":
      return "float:left;margin:0 12px 8px 0;max-width:100%;";
    case "right":
      return "float:right;margin:0 0 8px 12px;max-width:100%;";
    default:
      return "display:inline-block;max-width:100%;vertical-align:middle;";
  }
}

function alignmentFromElement(img: HTMLImageElement): ImageAlignment {
  const float = img.style.getPropertyValue("float") || img.style.cssFloat;
  if (float === "left" || float === "right") return float;
  const parent = img.parentElement;
  if (parent && parent.style.textAlign === "center") return "center";
  return "none";
}

function $convertImageElement(domNode: HTMLElement): DOMConversionOutput {
  const img = domNode as HTMLImageElement;
  const src = img.getAttribute("src") ?? "";
  // Pictures from outside may only be embedded data or web addresses.
  if (!isSafeImageSrc(src)) return { node: null };
  return {
    node: $createImageNode({
      src,
      alt: img.getAttribute("alt") ?? "",
      width: dimension(img.getAttribute("width")),
      height: dimension(img.getAttribute("height")),
      alignment: alignmentFromElement(img),
    }),
  };
}

/** A block that holds nothing but one picture (how a centred picture is written) is read as that picture. */
function $convertPictureBlock(domNode: HTMLElement): DOMConversionOutput | null {
  const elements = Array.from(domNode.children);
  const onlyPicture = elements.length === 1 && elements[0] instanceof HTMLImageElement && !domNode.textContent?.trim();
  if (!onlyPicture) return null;
  const output = $convertImageElement(elements[0] as HTMLElement);
  return { node: output.node, after: () => [] };
}

/** A picture of the Pro editor, on a line of its own, with a size and an alignment. */
export class ImageNode extends DecoratorNode<JSX.Element> {
  __src: string;
  __alt: string;
  __width: ImageDimension;
  __height: ImageDimension;
  __alignment: ImageAlignment;

  static getType(): string {
    return IMAGE_NODE_TYPE;
  }

  static clone(node: ImageNode): ImageNode {
    return new ImageNode({ src: node.__src, alt: node.__alt, width: node.__width, height: node.__height, alignment: node.__alignment }, node.__key);
  }

  static importJSON(json: Record<string, unknown>): ImageNode {
    const serialized = json as Partial<SerializedImageNode>;
    return $createImageNode({
      src: typeof serialized.src === "string" ? serialized.src : "",
      alt: typeof serialized.alt === "string" ? serialized.alt : "",
      width: dimension(serialized.width),
      height: dimension(serialized.height),
      alignment: serialized.alignment && ALIGNMENTS.includes(serialized.alignment) ? serialized.alignment : "none",
    });
  }

  static importDOM(): DOMConversionMap | null {
    return {
      img: () => ({ conversion: $convertImageElement, priority: 1 }),
      div: () => ({ conversion: $convertPictureBlock, priority: 2 }),
    };
  }

  constructor(payload: ImagePayload, key?: NodeKey) {
    super(key);
    this.__src = payload.src;
    this.__alt = payload.alt ?? "";
    this.__width = payload.width ?? "inherit";
    this.__height = payload.height ?? "inherit";
    this.__alignment = payload.alignment ?? "none";
  }

  exportJSON(): SerializedImageNode {
    return {
      type: IMAGE_NODE_TYPE,
      version: 1,
      src: this.__src,
      alt: this.__alt,
      width: this.__width,
      height: this.__height,
      alignment: this.__alignment,
    };
  }

  exportDOM(): DOMExportOutput {
    const img = document.createElement("img");
    // A source that is not a picture is never written out.
    if (isSafeImageSrc(this.__src)) img.setAttribute("src", this.__src);
    img.setAttribute("alt", this.__alt);
    if (this.__width !== "inherit") img.setAttribute("width", String(this.__width));
    if (this.__height !== "inherit") img.setAttribute("height", String(this.__height));
    img.setAttribute("style", imageStyleFor(this.__alignment));
    if (this.__alignment !== "center") return { element: img };
    const wrapper = document.createElement("div");
    wrapper.setAttribute("style", "text-align:center;");
    wrapper.append(img);
    return { element: wrapper };
  }

  createDOM(config: EditorConfig): HTMLElement {
    const element = document.createElement("div");
    const className = config.theme.image;
    if (typeof className === "string") element.className = className;
    element.dataset.alignment = this.__alignment;
    return element;
  }

  updateDOM(previous: ImageNode, dom: HTMLElement): boolean {
    if (previous.__alignment !== this.__alignment) dom.dataset.alignment = this.__alignment;
    return false;
  }

  isInline(): false {
    return false;
  }

  getSrc(): string {
    return this.getLatest().__src;
  }

  getAlt(): string {
    return this.getLatest().__alt;
  }

  getAlignment(): ImageAlignment {
    return this.getLatest().__alignment;
  }

  getPayload(): Required<ImagePayload> {
    const latest = this.getLatest();
    return { src: latest.__src, alt: latest.__alt, width: latest.__width, height: latest.__height, alignment: latest.__alignment };
  }

  setAlt(alt: string): this {
    const writable = this.getWritable();
    writable.__alt = alt;
    return writable;
  }

  setSize(width: ImageDimension, height: ImageDimension): this {
    const writable = this.getWritable();
    writable.__width = width;
    writable.__height = height;
    return writable;
  }

  setAlignment(alignment: ImageAlignment): this {
    const writable = this.getWritable();
    writable.__alignment = alignment;
    return writable;
  }

  getTextContent(): string {
    return "";
  }

  decorate(): JSX.Element {
    return (
      <ImageView nodeKey={this.getKey()} src={this.__src} alt={this.__alt} width={this.__width} height={this.__height} alignment={this.__alignment} />
    );
  }
}

export function $createImageNode(payload: ImagePayload): ImageNode {
  return $applyNodeReplacement(new ImageNode(payload));
}

export function $isImageNode(node: LexicalNode | null | undefined): node is ImageNode {
  return node instanceof ImageNode;
}
