import { useEffect } from "react";
import { useModal } from "@/core/modals";
import { bindModalBridge } from "./modalBridge";

/** Hands the modal stack's open function to code outside components (delete protocol, record openers). */
export function WhereUsedModalBridge() {
  const { showModal } = useModal();
  useEffect(() => bindModalBridge(showModal), [showModal]);
  return null;
}
