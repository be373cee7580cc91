import { clsx, type ClassValue } from "clsx";
import { twMerge } from "tailwind-merge";

/**
 * Joins class names (texts, lists, conditional maps), drops empty ones and
 * resolves conflicting Tailwind utilities so that the last one given wins.
 */
export function mergeClassNames(...inputs: ClassValue[]): string {
  return twMerge(clsx(inputs));
}
