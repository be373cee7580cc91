import { useCallback, useEffect, useState } from "react";
import { useController, useWatch, type Control, type UseFormSetValue } from "react-hook-form";
import { enquiryFolderViewRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";
import { DayField, fieldBoxClass, Labelled, TextField } from "@/shared/forms";
import { ContactPersonSearch, CP, FolderSearch, SearchComponent, type PickerOption } from "@/shared/pickers";
import { dayInputText, middayOf, PencilLabel } from "@/shared/productLines";
import { ENQUIRY_MODES, type EnquiryFormValues } from "./enquiryFormValues";
import { EnquiryTotal } from "./EnquiryTotal";

export type EnquiryHeaderPanelProps = {
  control: Control<EnquiryFormValues>;
  setValue: UseFormSetValue<EnquiryFormValues>;
  isEditPage: boolean;
  /** The loaded folder's name, shown before the picker has searched. */
  initialFolder?: PickerOption;
};

/** Whether the firm has any enquiry folder; a failed question counts as none. */
async function firmHasFolders(): Promise<boolean> {
  const result = await sendRequest(enquiryFolderViewRequest, { type: "index", index: { start: 0, end: 1 } });
  return result.ok && result.data.length > 0;
}

function useHasFolders(): boolean {
  const [hasFolders, setHasFolders] = useState(false);
  useEffect(() => {
    let active = true;
    void firmHasFolders().then((found) => active && setHasFolders(found));
    return () => {
      active = false;
    };
  }, []);
  return hasFolders;
}

const customerLabel = <PencilLabel text="Customer Name" editLabel="Edit customers" address="/data-entry/customers" />;

/** Customer, contact person, folder, date, number, mode and the running total of an enquiry. */
export function EnquiryHeaderPanel({ control, setValue, isEditPage, initialFolder }: EnquiryHeaderPanelProps) {
  const hasFolders = useHasFolders();
  const customer = useController({ control, name: "idOfCustomer" });
  const contactPerson = useController({ control, name: "idOfContactPerson" });
  const folder = useController({ control, name: "idOfEnquiryFolder" });
  const date = useController({ control, name: "dateOfEnquiry" });
  const enquiryNo = useController({ control, name: "enquiryNo" });
  const mode = useController({ control, name: "modeOfEnquiry" });
  const lines = useWatch({ control, name: "products" });
  const folderById = useCallback(async (id: string) => (initialFolder && initialFolder.value === id ? initialFolder : undefined), [initialFolder]);

  const changeCustomer = (id: string) => {
    customer.field.onChange(id);
    if (!isEditPage) setValue("idOfContactPerson", "");
  };

  return (
    <section aria-label="Enquiry details" className={`grid gap-3 ${hasFolders ? "md:grid-cols-5" : "md:grid-cols-4"}`}>
      <CP label={customerLabel} placeholder="Select Customer" value={customer.field.value} onChange={changeCustomer} isDisabled={isEditPage} />
      <ContactPersonSearch
        label="Contact Person Name"
        placeholder="Select Contact Person"
        customerId={customer.field.value}
        value={contactPerson.field.value}
        onChange={contactPerson.field.onChange}
      />
      {hasFolders ? (
        <SearchComponent
          label="Folder"
          placeholder="No Folder"
          value={folder.field.value}
          onChange={(next) => folder.field.onChange(Array.isArray(next) ? (next[0] ?? "") : next)}
          onSearch={FolderSearch}
          fetchOptionById={folderById}
        />
      ) : null}
      <DayField label="Date of Enquiry" value={dayInputText(date.field.value)} onChange={(day) => date.field.onChange(middayOf(day))} />
      <TextField label="Enquiry Number" value={enquiryNo.field.value} onChange={enquiryNo.field.onChange} />
      <Labelled label="Mode of Enquiry">
        <select className={fieldBoxClass()} value={mode.field.value} onChange={(event) => mode.field.onChange(event.target.value)}>
          <option value="">Select Mode</option>
          {ENQUIRY_MODES.map((choice) => (
            <option key={choice} value={choice}>
              {choice}
            </option>
          ))}
        </select>
      </Labelled>
      <EnquiryTotal lines={lines} />
    </section>
  );
}
