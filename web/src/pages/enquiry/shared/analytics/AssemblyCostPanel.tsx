import { assemblyCostComputeRequest, type AssemblyCostNode as CostNode, type RequestReply } from "@vornhal/model/requests";
import { ChevronDown, ChevronRight } from "lucide-react";
import { useEffect, useState } from "react";
import { computeAssemblyCost } from "@/shared/assemblyCost/assemblyCostClient";
import { formatCurrency, formatNumber } from "@/shared/format";
import { ChoiceField } from "@/shared/forms";
import { InfoIcon } from "@/shared/kit";
import { AnalyticsError, AnalyticsSkeleton } from "@/features/sales";

type PriceMode = "highest" | "latest" | "lowest";
const priceModes = [
  { value: "highest", label: "Highest" },
  { value: "latest", label: "Latest" },
  { value: "lowest", label: "Lowest" },
] as const;
type Computation = RequestReply<typeof assemblyCostComputeRequest>;

function NodeRows({ node, depth, mode }: { node: CostNode; depth: number; mode: PriceMode }) {
  const [expanded, setExpanded] = useState(true);
  const children = node.children ?? [];
  const isBranch = node.type === "branch" && children.length > 0;
  const price = node.directPrice?.[mode];
  return (
    <>
      <tr className="border-t border-border">
        <td style={{ paddingLeft: 16 + depth * 20 }} className="py-1.5">
          <span className="inline-flex items-center gap-1">
            {isBranch ? (
              <button type="button" aria-label={expanded ? "Collapse" : "Expand"} onClick={() => setExpanded(!expanded)}>
                {expanded ? <ChevronDown className="size-4" aria-hidden /> : <ChevronRight className="size-4" aria-hidden />}
              </button>
            ) : null}
            {node.productCodeName}
            {node.makeName ? <span className="text-xs text-muted">({node.makeName})</span> : null}
            {node.isCycleLeaf ? <span className="rounded bg-warning/20 px-1 text-xs text-warning">cycle</span> : null}
          </span>
        </td>
        <td className="px-2 text-right">{`${formatNumber(node.qty)} ${node.unitName ?? ""}`.trim()}</td>
        <td className="px-2 text-right">
          {isBranch && expanded ? null : price === undefined || price === null ? (
            <span className="italic text-muted">Nil</span>
          ) : (
            formatCurrency(price)
          )}
        </td>
      </tr>
      {isBranch && expanded
        ? children.map((child, i) => <NodeRows key={`${child.productCodeRef}-${i}`} node={child} depth={depth + 1} mode={mode} />)
        : null}
    </>
  );
}

/** The cost of an assembled product from its components, in a chosen make and price mode. */
export function AssemblyCostPanel({ productCodeId }: { productCodeId: string }) {
  const [makeRef, setMakeRef] = useState<string | null>(null);
  const [mode, setMode] = useState<PriceMode>("highest");
  const [attempt, setAttempt] = useState(0);
  const [state, setState] = useState<{ data?: Computation; error?: string }>({});
  useEffect(() => {
    let active = true;
    setState({});
    computeAssemblyCost({ productCodeRef: productCodeId, makeRef }).then(
      (data) => active && setState({ data }),
      (error: unknown) => active && setState({ error: error instanceof Error && error.message ? error.message : "Failed to compute cost" }),
    );
    return () => {
      active = false;
    };
  }, [productCodeId, makeRef, attempt]);

  if (state.error) return <AnalyticsError message={state.error} onRetry={() => setAttempt((n) => n + 1)} />;
  if (!state.data) return <AnalyticsSkeleton tables={1} />;
  const makes = state.data.availableMakes ?? [];
  return (
    <div className="flex flex-col gap-3">
      <h3 className="inline-flex items-center gap-1 font-semibold">
        Assembly Cost <InfoIcon />
      </h3>
      <div className="flex gap-3">
        {makes.length > 1 ? (
          <ChoiceField
            label="Make"
            value={state.data.selectedMakeRef ?? ""}
            choices={makes.map((make) => ({ value: make._id, label: make.name }))}
            onChange={setMakeRef}
          />
        ) : null}
        <ChoiceField label="Price Mode" value={mode} choices={priceModes} onChange={(value) => setMode(value as PriceMode)} />
      </div>
      <table className="w-full text-sm">
        <thead>
          <tr className="text-left text-xs text-muted">
            <th className="pl-4">Component</th>
            <th className="px-2 text-right">Qty</th>
            <th className="px-2 text-right">Unit Cost</th>
          </tr>
        </thead>
        <tbody>
          {(state.data.tree ?? []).map((node, i) => (
            <NodeRows key={`${node.productCodeRef}-${i}`} node={node} depth={0} mode={mode} />
          ))}
        </tbody>
      </table>
    </div>
  );
}
