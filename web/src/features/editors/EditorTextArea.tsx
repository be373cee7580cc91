import { ContentEditable } from "@lexical/react/LexicalContentEditable";
import { LexicalErrorBoundary } from "@lexical/react/LexicalErrorBoundary";
import { RichTextPlugin } from "@lexical/react/LexicalRichTextPlugin";
import type { CSSProperties } from "react";
import { mergeClassNames } from "@/core/theme";

/** The editable text of an editor with its placeholder at the top left. */
export function EditorTextArea({ placeholder, className, style }: { placeholder: string; className?: string; style?: CSSProperties }) {
  return (
    <RichTextPlugin
      contentEditable={
        <ContentEditable
          className={mergeClassNames("vx-rte-content overflow-y-auto px-3 py-2 outline-none", className)}
          style={style}
          aria-placeholder={placeholder}
          placeholder={<div className="vx-rte-placeholder pointer-events-none absolute left-3 top-2 select-none text-muted">{placeholder}</div>}
        />
      }
      ErrorBoundary={LexicalErrorBoundary}
    />
  );
}
