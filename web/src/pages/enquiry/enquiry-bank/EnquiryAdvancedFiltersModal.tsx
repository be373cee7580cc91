import type { EnquiryQuery } from "@vornhal/model/records/enquiryQuery";
import { hasPermission } from "@vornhal/model/permissions";
import { useEffect, useState } from "react";
import { ProductCodeSearch, ProductHeadSearch } from "@/features/masterRecords";
import { ChoiceField, Labelled, TextField, fieldBoxClass } from "@/shared/forms";
import { usePerm } from "@/shared/permissions";
import {
  ContactPersonSearch,
  CP,
  fetchContactPersonOption,
  fetchMakeOption,
  searchFirmContactPersonOptions,
  searchMakeOptions,
  SearchComponent,
  type PickerValue,
} from "@/shared/pickers";
import { DayRange, FilterModalFooter, Section } from "@/shared/filters";
import { activeFilterCount } from "./advancedFilterCount";
import { loadAllFolders, loadUsers, userLabel, type FolderRecord, type UserChoice } from "./bankFilterLookups";
import { enquiryStatusOptions } from "./enquiryStatuses";

type Props = { query: EnquiryQuery; onClose: (query?: EnquiryQuery) => void };

const sortChoices = [
  { value: "dateOfEnquiry", label: "Enquiry Date" },
  { value: "enquiryNo", label: "Enquiry No." },
  { value: "offerNo", label: "Offer No." },
  { value: "offerDate", label: "Offer Date" },
  { value: "poDate", label: "PO Date" },
  { value: "createdAt", label: "Created At" },
  { value: "updatedAt", label: "Updated At" },
  { value: "amount", label: "Amount" },
];

const searchMakes = (query: string, start: number, end: number) => searchMakeOptions(query, start, end);
const ids = (value: PickerValue) => (Array.isArray(value) ? value : value ? [value] : []);
const wholeNumber = (text: string) => (text.trim() === "" ? undefined : Math.max(0, Math.trunc(Number(text)) || 0));
const amount = (text: string) => (text.trim() === "" ? undefined : Math.max(0, Number(text) || 0));

function Switch({
  label,
  hint,
  checked,
  disabled,
  onChange,
}: {
  label: string;
  hint?: string;
  checked: boolean;
  disabled?: boolean;
  onChange: (on: boolean) => void;
}) {
  return (
    <label className={`flex items-center gap-2 text-sm ${disabled ? "opacity-60" : ""}`}>
      <input type="checkbox" role="switch" checked={checked} disabled={disabled} onChange={(event) => onChange(event.target.checked)} />
      <span className="flex flex-col">
        <span>{label}</span>
        {hint ? <span className="text-xs text-muted">{hint}</span> : null}
      </span>
    </label>
  );
}

/** Every criterion of the bank's filter in one form; closes with the new filter, or nothing. */
export function EnquiryAdvancedFiltersModal({ query, onClose }: Props) {
  const mayFilterCommissions = hasPermission(usePerm(), "enquiry.viewCommisionsList");
  const [draft, setDraft] = useState<EnquiryQuery>(() => (mayFilterCommissions ? query : { ...query, commissionPersonIds: undefined }));
  const [folders, setFolders] = useState<FolderRecord[]>([]);
  const [users, setUsers] = useState<UserChoice[]>([]);
  const set = (patch: Partial<EnquiryQuery>) => setDraft((current) => ({ ...current, ...patch }));

  useEffect(() => {
    void loadAllFolders().then(setFolders);
    void loadUsers().then(setUsers);
  }, []);

  const chosenFolders = draft.folderIds ?? [];
  const toggleFolder = (id: string) =>
    set({ folderIds: chosenFolders.includes(id) ? chosenFolders.filter((other) => other !== id) : [...chosenFolders, id] });
  const hasAmountBound = draft.minAmount !== undefined || draft.maxAmount !== undefined;
  const numberText = (value: number | undefined) => (value === undefined ? "" : String(value));

  return (
    <div className="flex flex-col gap-4 p-6">
      <div className="flex items-center gap-3">
        <h2 className="text-xl font-semibold">Advanced Filters</h2>
        <span className="rounded-full bg-default px-2 py-0.5 text-xs">{activeFilterCount(draft, mayFilterCommissions)} active</span>
      </div>
      <div className="grid grid-cols-1 gap-4 md:grid-cols-2">
        <Section title="References">
          <CP value={draft.customerId} onChange={(customerId) => set({ customerId, contactPersonId: undefined })} />
          <ContactPersonSearch customerId={draft.customerId} value={draft.contactPersonId} onChange={(contactPersonId) => set({ contactPersonId })} />
          <ProductHeadSearch value={draft.productHeadId} onChange={(productHeadId) => set({ productHeadId, productCodeId: undefined })} />
          <ProductCodeSearch headId={draft.productHeadId} value={draft.productCodeId} onChange={(productCodeId) => set({ productCodeId })} />
        </Section>
        <Section title="Status">
          <ChoiceField
            label="Status"
            value={draft.status ?? ""}
            choices={[{ value: "", label: "All statuses" }, ...enquiryStatusOptions.filter((option) => option.value !== "")]}
            onChange={(status) => set({ status })}
          />
          <Switch
            label="Show queued only"
            hint="Only enquiries awaiting send"
            checked={draft.queued === true}
            onChange={(on) => set({ queued: on || undefined })}
          />
        </Section>
        <Section title="Identifiers">
          <TextField
            label="Enquiry No. contains"
            placeholder="e.g. ENQ-2024"
            value={draft.enquiryNoRegex ?? ""}
            onChange={(enquiryNoRegex) => set({ enquiryNoRegex })}
          />
          <div className="grid grid-cols-2 gap-3">
            <Labelled label="Offer No. from">
              <input
                type="number"
                min={0}
                step={1}
                className={fieldBoxClass()}
                value={numberText(draft.startOfferNo)}
                onChange={(event) => set({ startOfferNo: wholeNumber(event.target.value) })}
              />
            </Labelled>
            <Labelled label="Offer No. to">
              <input
                type="number"
                min={0}
                step={1}
                className={fieldBoxClass()}
                value={numberText(draft.endOfferNo)}
                onChange={(event) => set({ endOfferNo: wholeNumber(event.target.value) })}
              />
            </Labelled>
          </div>
        </Section>
        {folders.length > 0 ? (
          <Section title="Folders" hint="Leave empty to include every folder.">
            <div className="flex flex-wrap gap-2">
              {folders.map((folder) => (
                <button
                  key={folder._id}
                  type="button"
                  aria-pressed={chosenFolders.includes(folder._id)}
                  className={`flex items-center gap-2 rounded-full border px-3 py-1 text-sm ${chosenFolders.includes(folder._id) ? "border-accent bg-accent/10" : "border-border"}`}
                  onClick={() => toggleFolder(folder._id)}
                >
                  <span className="size-2.5 rounded-full" style={{ backgroundColor: folder.color }} aria-hidden />
                  {folder.name}
                </button>
              ))}
            </div>
          </Section>
        ) : null}
        <Section title="Manufacturers (Makes)" hint="Match enquiries containing all selected makes.">
          <SearchComponent
            selectionMode="multiple"
            placeholder="Search and select makes…"
            value={draft.makeIds ?? []}
            onChange={(value) => set({ makeIds: ids(value) })}
            onSearch={searchMakes}
            fetchOptionById={fetchMakeOption}
          />
        </Section>
        {mayFilterCommissions ? (
          <Section title="Associated Parties" hint="Match enquiries that include all selected persons in their associated party expense list.">
            <SearchComponent
              selectionMode="multiple"
              placeholder="Search and select people…"
              value={draft.commissionPersonIds ?? []}
              onChange={(value) => set({ commissionPersonIds: ids(value) })}
              onSearch={searchFirmContactPersonOptions}
              fetchOptionById={fetchContactPersonOption}
            />
          </Section>
        ) : null}
        <Section title="Amount Range">
          <div className="grid grid-cols-2 gap-3">
            <Labelled label="Min Amount">
              <input
                type="number"
                min={0}
                placeholder="INR"
                className={fieldBoxClass()}
                value={numberText(draft.minAmount)}
                onChange={(event) => set({ minAmount: amount(event.target.value) })}
              />
            </Labelled>
            <Labelled label="Max Amount">
              <input
                type="number"
                min={0}
                placeholder="INR"
                className={fieldBoxClass()}
                value={numberText(draft.maxAmount)}
                onChange={(event) => set({ maxAmount: amount(event.target.value) })}
              />
            </Labelled>
          </div>
          <Switch
            label="Apply discount before comparing"
            checked={draft.withDiscount === true}
            disabled={!hasAmountBound}
            onChange={(on) => set({ withDiscount: on || undefined })}
          />
          <Switch
            label="Apply tax before comparing"
            checked={draft.withTax === true}
            disabled={!hasAmountBound}
            onChange={(on) => set({ withTax: on || undefined })}
          />
        </Section>
        <Section title="Created By">
          <ChoiceField
            label="Created By"
            value={draft.userId ?? ""}
            choices={[{ value: "", label: "Anyone" }, ...users.map((user) => ({ value: user._id, label: userLabel(user) }))]}
            onChange={(userId) => set({ userId })}
          />
        </Section>
        <Section title="Date Ranges">
          <DayRange
            label="Enquiry Date"
            start={draft.startEnquiryDate}
            end={draft.endEnquiryDate}
            onChange={(startEnquiryDate, endEnquiryDate) => set({ startEnquiryDate, endEnquiryDate })}
          />
          <DayRange
            label="Offer Date"
            start={draft.startOfferDate}
            end={draft.endOfferDate}
            onChange={(startOfferDate, endOfferDate) => set({ startOfferDate, endOfferDate })}
          />
          <DayRange
            label="Order Date"
            start={draft.startOrderDate}
            end={draft.endOrderDate}
            onChange={(startOrderDate, endOrderDate) => set({ startOrderDate, endOrderDate })}
          />
        </Section>
        <Section title="Sort">
          <ChoiceField
            label="Sort By"
            value={draft.sortBy ?? "dateOfEnquiry"}
            choices={sortChoices}
            onChange={(sortBy) => set({ sortBy: sortBy as EnquiryQuery["sortBy"] })}
          />
          <ChoiceField
            label="Direction"
            value={draft.sort ?? "asc"}
            choices={[
              { value: "asc", label: "Ascending" },
              { value: "desc", label: "Descending" },
            ]}
            onChange={(sort) => set({ sort: sort as EnquiryQuery["sort"] })}
          />
        </Section>
      </div>
      <FilterModalFooter onReset={() => setDraft({})} onApply={() => onClose(draft)} />
    </div>
  );
}
