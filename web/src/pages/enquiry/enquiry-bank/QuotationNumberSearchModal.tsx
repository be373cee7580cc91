import { formatDate } from "@/shared/format";
import { useState } from "react";
import { enquiryQuotationLookupRequest, type QuotationCandidate } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";
import { TextField } from "@/shared/forms";
import { Button, showToast } from "@/shared/kit";

export type { QuotationCandidate };

const NO_MATCH = "No quotation matches that number. Try removing dashes, padding, or the revision suffix.";

const sentDate = (value: QuotationCandidate["sentAt"]) => (value === null ? "" : formatDate(value));

/** Finds an order or enquiry by its quotation number typed in any form; closes with the one chosen. */
export function QuotationNumberSearchModal({ onClose }: { onClose: (chosen?: QuotationCandidate) => void }) {
  const [input, setInput] = useState("");
  const [candidates, setCandidates] = useState<QuotationCandidate[]>();
  const [noMatch, setNoMatch] = useState(false);
  const [busy, setBusy] = useState(false);

  const search = async () => {
    if (!input.trim()) {
      showToast("Type a quotation number first", { variant: "warning" });
      return;
    }
    setBusy(true);
    const result = await sendRequest(enquiryQuotationLookupRequest, { rawInput: input }, { fallback: "Failed to search quotation number" });
    setBusy(false);
    if (!result.ok && result.status !== 404) {
      showToast(result.message, { variant: "danger" });
      return;
    }
    const found = result.ok ? result.data.candidates : [];
    if (found.length === 0) {
      setCandidates(undefined);
      setNoMatch(true);
      return;
    }
    if (result.ok && result.data.unambiguous) {
      onClose(found[0]);
      return;
    }
    setNoMatch(false);
    setCandidates(found);
  };

  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">Search Quotation Number</h2>
      <p className="text-sm text-muted">
        Type the offer number in any form — with or without dashes, padding, spaces, or revision letters. We'll find it.
      </p>
      <div className="flex items-end gap-3">
        <TextField
          className="flex-1"
          label="Quotation Number"
          placeholder="e.g. 2026-10234-R01, 10234r1, 202610234R01"
          value={input}
          onChange={setInput}
          autoFocus
          onKeyDown={(event) => {
            if (event.key === "Enter") {
              event.preventDefault();
              void search();
            }
          }}
        />
        <Button onPress={() => void search()} isLoading={busy}>
          Search
        </Button>
      </div>
      {noMatch ? <p className="text-sm text-danger">{NO_MATCH}</p> : null}
      {candidates ? (
        <div className="flex flex-col gap-2">
          <p className="text-sm font-medium">{candidates.length === 1 ? "1 match" : `${candidates.length} possible matches — pick one`}</p>
          {candidates.map((candidate) => (
            <button
              key={`${candidate.type}-${candidate.id}`}
              type="button"
              className="flex flex-wrap items-center gap-3 rounded-xl border border-border px-3 py-2 text-left text-sm hover:bg-default/60"
              onClick={() => onClose(candidate)}
            >
              <span className="font-semibold">{candidate.quotationNoString}</span>
              <span className="rounded-full bg-default px-2 py-0.5 text-xs">{candidate.type === "order" ? "Order" : "Enquiry"}</span>
              <span>{candidate.customerName || "Unknown customer"}</span>
              <span className="text-muted">#{candidate.enquiryNo}</span>
              <span className="text-muted">{sentDate(candidate.sentAt)}</span>
            </button>
          ))}
        </div>
      ) : null}
    </div>
  );
}
