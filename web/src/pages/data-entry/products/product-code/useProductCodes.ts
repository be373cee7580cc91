import { useCallback, useEffect, useRef, useState } from "react";
import { useNavigate } from "react-router-dom";
import { globalLoader } from "@/core/loader";
import { htmlToLexicalState } from "@/features/editors";
import { showToast } from "@/shared/kit";
import { pagesByOffset, useInfiniteList, useUrlSyncedSearch } from "@/shared/pageUtils";
import {
  HEAD_RULE_FIELDS,
  productCodeRequests,
  productHeadRequests,
  type NamedRow,
  type ProductHeadRecord,
} from "../../shared/products/productRequests";
import type { HeadRules } from "./codeForm";

export const CODE_PAGE_SIZE = 10;
const SEARCH_LIMIT = 30;
const HEADS_PAGE = "/data-entry/products";
const FETCH_FAILED = "Error fetching data, please try again later";

const numberOr0 = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);

export const headRulesOf = (head: ProductHeadRecord): HeadRules => ({
  allowedUnit: (head.allowedUnit ?? []).map(String),
  defaultHSNcode: numberOr0(head.defaultHSNcode),
  isHSNcodeSameForAllCodes: head.isHSNcodeSameForAllCodes === true,
  defaultTaxRate: numberOr0(head.defaultTaxRate),
  isTaxRateSameForAllCodes: head.isTaxRateSameForAllCodes === true,
});

export type LoadedHead = { name: string; rules: HeadRules; descriptionState: string };

/** The codes of one head: the head's rules, pages of 10 codes one request at a time, and the search. */
export function useProductCodes(headId: string) {
  const navigate = useNavigate();
  const [head, setHead] = useState<LoadedHead | null>(null);

  // The navigate function may change with the address (the search lives there); the head is read once per id.
  const navigateRef = useRef(navigate);
  useEffect(() => {
    navigateRef.current = navigate;
  });
  const leave = useCallback((what: string, message: string) => {
    console.error(`Failed to load ${what}:`, message);
    showToast(FETCH_FAILED, { variant: "danger" });
    navigateRef.current(HEADS_PAGE);
  }, []);

  const loadPage = useCallback((start: number, end: number) => productCodeRequests.page(headId, start, end), [headId]);
  const onPageError = useCallback((failure: { message: string }) => leave("product codes", failure.message), [leave]);
  // A failed search shows no matches and says nothing.
  const searchCodes = useCallback(
    async (query: string) => {
      const found = await productCodeRequests.search(headId, query, SEARCH_LIMIT);
      return found.ok && Array.isArray(found.data) ? found.data : [];
    },
    [headId],
  );
  const search = useUrlSyncedSearch("search", 350);
  const list = useInfiniteList({
    ...pagesByOffset<NamedRow>(CODE_PAGE_SIZE, loadPage),
    search: { query: search.debounced, find: searchCodes },
    onFailure: onPageError,
    listKey: headId,
  });

  useEffect(() => {
    let current = true;
    setHead(null);
    const token = globalLoader.show("Loading data...");
    void productHeadRequests
      .byId(headId, HEAD_RULE_FIELDS)
      .then((reply) => {
        if (!current) return;
        if (!reply.ok) {
          leave("product head", reply.message);
          return;
        }
        setHead({
          name: reply.data.name ?? "",
          rules: headRulesOf(reply.data),
          descriptionState: htmlToLexicalState(reply.data.defaultDescription ?? ""),
        });
      })
      .finally(() => globalLoader.hide(token));
    return () => {
      current = false;
    };
  }, [headId, leave]);

  return { head, search, list };
}
