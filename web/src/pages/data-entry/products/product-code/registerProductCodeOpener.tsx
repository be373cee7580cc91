import { showModalImperative } from "@/core/modals";
import { registerRecordOpener } from "@/core/records";

const HEADS_PAGE = "/data-entry/products";

type CodeRequests = (typeof import("../../shared/products/productRequests"))["productCodeRequests"];

async function headOfCode(requests: CodeRequests, id: string): Promise<string> {
  const code = await requests.byId(id, "head");
  const rawHead = code.ok ? (code.data?.head ?? (code.data as { headId?: string } | undefined)?.headId) : undefined;
  return typeof rawHead === "string" ? rawHead : "";
}

/**
 * Where-used rows of type `ProductCode` open the code editor under its head (read from the
 * code unless the row names it as `headId`); a code (or head) that cannot be read leads to
 * the product heads page instead.
 */
export function registerProductCodeOpener(): () => void {
  return registerRecordOpener("ProductCode", async ({ id, row, navigate, size = "lg" }) => {
    const [{ ProductCodeEditor }, { productCodeRequests, productHeadRequests, HEAD_RULE_FIELDS }, { headRulesOf }] = await Promise.all([
      import("./ProductCodeEditor"),
      import("../../shared/products/productRequests"),
      import("./useProductCodes"),
    ]);
    const headId = typeof row.headId === "string" && row.headId ? row.headId : await headOfCode(productCodeRequests, id);
    if (!headId) return navigate(HEADS_PAGE);
    const head = await productHeadRequests.byId(headId, HEAD_RULE_FIELDS);
    if (!head.ok || !head.data) return navigate(HEADS_PAGE);
    const rules = headRulesOf(head.data);
    await showModalImperative<boolean>((res) => <ProductCodeEditor codeId={id} headId={headId} head={rules} headName={head.data.name} res={res} />, {
      size,
      closeOnBackdropClick: false,
    });
  });
}
