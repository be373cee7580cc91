import type { HTMLAttributes } from "react";
import { mergeClassNames } from "@/core/theme";
import { toneTextClass, type StatusTone } from "./statusMeta";

export type ToneTextProps = HTMLAttributes<HTMLSpanElement> & {
  /** The tone of the text; null keeps the surrounding colour. */
  tone: StatusTone | null;
};

/** Text coloured by its tone; `data-tone` names the tone, so it is known without the colour. */
export function ToneText({ tone, className, ...rest }: ToneTextProps) {
  return <span {...rest} data-tone={tone ?? undefined} className={mergeClassNames(tone ? toneTextClass[tone] : undefined, className) || undefined} />;
}
