import { showModalImperative } from "@/core/modals";
import { registerRecordOpener } from "@/features/whereUsed";

const HEADS_PAGE = "/data-entry/products";

/**
 * Where-used rows of type `ProductCode` open the code editor under its head; a code
 * (or head) that cannot be read leads to the product heads page instead.
 */
export function registerProductCodeOpener(): () => void {
  return registerRecordOpener("ProductCode", async ({ id, navigate }) => {
    const [{ ProductCodeEditor }, { productCodeRequests, productHeadRequests, HEAD_RULE_FIELDS }, { headRulesOf }] = await Promise.all([
      import("./ProductCodeEditor"),
      import("../../shared/products/productRequests"),
      import("./useProductCodes"),
    ]);
    const code = await productCodeRequests.byId(id, "head");
    const rawHead = code.ok ? (code.data?.head ?? (code.data as { headId?: string } | undefined)?.headId) : undefined;
    const headId = typeof rawHead === "string" ? rawHead : "";
    if (!headId) return navigate(HEADS_PAGE);
    const head = await productHeadRequests.byId(headId, HEAD_RULE_FIELDS);
    if (!head.ok || !head.data) return navigate(HEADS_PAGE);
    const rules = headRulesOf(head.data);
    await showModalImperative<boolean>((res) => <ProductCodeEditor codeId={id} headId={headId} head={rules} headName={head.data.name} res={res} />, {
      size: "lg",
      closeOnBackdropClick: false,
    });
  });
}
