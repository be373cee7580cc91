import { motion } from "framer-motion";
import { Info } from "lucide-react";
import type { KeyboardEvent, MouseEvent } from "react";
import { useModal } from "@/core/modals";
import { mergeClassNames } from "@/core/theme";
import { HelpTopicModal } from "./HelpTopicModal";
import { helpTopics } from "./helpTopics";

export type InfoIconProps = { id?: string; textValue?: string; textTitle?: string; size?: number; className?: string };

/** A help glyph that opens the documented topic (or the given text) in a modal. */
export function InfoIcon({ id, textValue, textTitle = "More Info", size = 14, className }: InfoIconProps) {
  const { showModal } = useModal();
  const open = () => {
    const topic = id ? helpTopics[id] : undefined;
    void showModal((resolve) => <HelpTopicModal topic={topic} textValue={textValue} textTitle={textTitle} resolve={resolve} />, { size: "xl" });
  };
  return (
    <motion.span
      role="button"
      tabIndex={0}
      title="Click to know more"
      aria-label="More information"
      whileHover={{ scale: 1.2, rotate: 10 }}
      whileTap={{ scale: 0.9 }}
      className={mergeClassNames("inline-flex cursor-pointer text-muted hover:text-foreground", className)}
      onClick={(event: MouseEvent) => {
        event.stopPropagation();
        open();
      }}
      onKeyDown={(event: KeyboardEvent) => {
        if (event.key !== "Enter" && event.key !== " ") return;
        event.preventDefault();
        event.stopPropagation();
        open();
      }}
    >
      <Info size={size} aria-hidden />
    </motion.span>
  );
}
