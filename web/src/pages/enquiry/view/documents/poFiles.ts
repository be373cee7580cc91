import { planChosenFiles, type ChosenFilesPlan } from "@/shared/files";

export type PoFilesPlan = ChosenFilesPlan;

/**
 * Which chosen files join the new PO documents: files over 50 MB are skipped, and so is a file
 * whose name is already among the kept or added documents (or earlier in the same choice).
 */
export const planPoFiles = (chosen: readonly File[], takenNames: readonly string[]): PoFilesPlan => planChosenFiles(chosen, takenNames);
