import type { WhereUsedMode } from "./whereUsedTypes";

export type ModeTexts = {
  heading: string;
  headingClass: string;
  sentence: string;
  closeLabel: string;
  proceedLabel?: string;
  proceedVariant?: "danger" | "danger-soft";
  proceedLoader?: string;
};

export const modeTexts: Readonly<Record<WhereUsedMode, ModeTexts>> = {
  warn: {
    heading: "Heads up — references found",
    headingClass: "text-warning",
    sentence:
      "is still referenced by the records below. New documents won't be able to use it, but historical entries will keep their existing reference.",
    closeLabel: "Close",
    proceedLabel: "Proceed anyway (history keeps reference)",
    proceedVariant: "danger-soft",
    proceedLoader: "Saving...",
  },
  informational: {
    heading: "This record is referenced elsewhere",
    headingClass: "text-foreground",
    sentence: "appears in the records below. Deleting will not remove it from existing entries — they will keep their historical reference.",
    closeLabel: "Cancel",
    proceedLabel: "Delete anyway",
    proceedVariant: "danger",
    proceedLoader: "Deleting...",
  },
  block: {
    heading: "Unable to delete — references found",
    headingClass: "text-danger",
    sentence: "is referenced by the records below. Please remove or reassign them before deleting.",
    closeLabel: "Close",
  },
};
