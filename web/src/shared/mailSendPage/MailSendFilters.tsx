import { TextField } from "@/shared/forms";
import {
  CustomerContactPersonPicker,
  CP,
  fetchProductCodeOption,
  fetchProductHeadOption,
  SearchComponent,
  searchProductCodeOptions,
  searchProductHeadOptions,
} from "@/shared/pickers";
import { useCallback } from "react";
import { useDelayedText } from "./useDelayedText";
import type { MailSendFilterValues } from "./useMailSendList";

type Props = {
  value: MailSendFilterValues;
  onChange: (patch: MailSendFilterValues) => void;
  /** Acknowledgments also filter by enquiry number. */
  withEnquiryNo: boolean;
};

const idOf = (next: unknown) => (typeof next === "string" && next !== "" ? next : undefined);

/** Customer and contact person, product head and code, and the typed PO (and enquiry) number. */
export function MailSendFilters({ value, onChange, withEnquiryNo }: Props) {
  const po = useDelayedText((poNumber) => onChange({ poNumber }));
  const enquiry = useDelayedText((enquiryNo) => onChange({ enquiryNo }));
  const headId = value.productHeadId;
  const searchCodes = useCallback((query: string, start: number, end: number) => searchProductCodeOptions(query, start, end, headId), [headId]);
  return (
    <div className="flex flex-wrap items-end gap-3">
      <div className="w-56">
        <CP
          label="Customer"
          placeholder="Search customers..."
          value={value.customerId}
          onChange={(customerId) => onChange({ customerId: idOf(customerId), cpId: undefined })}
        />
      </div>
      <div className="w-56">
        <CustomerContactPersonPicker
          customerId={value.customerId}
          value={value.cpId}
          placeholder="Search CPs..."
          onChange={(cpId) => onChange({ cpId })}
        />
      </div>
      <div className="w-56">
        <SearchComponent
          label="Product Head"
          placeholder="Search product heads..."
          value={headId ?? null}
          onChange={(next) => onChange({ productHeadId: idOf(next), productCodeId: undefined })}
          onSearch={searchProductHeadOptions}
          fetchOptionById={fetchProductHeadOption}
        />
      </div>
      <div className="w-56">
        <SearchComponent
          key={headId ?? ""}
          label="Product Code"
          placeholder="Search product codes..."
          isDisabled={!headId}
          value={value.productCodeId ?? null}
          onChange={(next) => onChange({ productCodeId: idOf(next) })}
          onSearch={searchCodes}
          fetchOptionById={fetchProductCodeOption}
        />
      </div>
      <div className="w-48">
        <TextField label="PO Number" placeholder="Search PO..." value={po.text} onChange={po.type} />
      </div>
      {withEnquiryNo ? (
        <div className="w-48">
          <TextField label="Enquiry No" placeholder="Search enquiry..." value={enquiry.text} onChange={enquiry.type} />
        </div>
      ) : null}
    </div>
  );
}
