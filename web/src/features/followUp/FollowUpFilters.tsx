import type { ComponentType } from "react";

export type FollowUpFilterValues = Partial<Record<string, string>>;

type IdPicker = ComponentType<{ value: string | undefined; onChange: (id: string) => void }>;
type DependentIdPicker = ComponentType<{ parentId: string | undefined; value: string | undefined; onChange: (id: string) => void }>;

/** The four filters of a follow-up page: the keys they are sent under and the pickers that choose them. */
export type FollowUpFilterFields = {
  partyKey: string;
  contactKey: string;
  headKey: string;
  codeKey: string;
  /** The customer or supplier. */
  Party: IdPicker;
  /** A contact person of the chosen party. */
  Contact: DependentIdPicker;
  Head: IdPicker;
  /** A product code of the chosen head. */
  Code: DependentIdPicker;
};

type FollowUpFiltersProps = { fields: FollowUpFilterFields; value: FollowUpFilterValues; onChange: (next: FollowUpFilterValues) => void };

/** Party, its contact person, product head and a code of that head; a new party or head clears what hangs under it. */
export function FollowUpFilters({ fields, value, onChange }: FollowUpFiltersProps) {
  const { partyKey, contactKey, headKey, codeKey, Party, Contact, Head, Code } = fields;
  const set = (patch: FollowUpFilterValues) => onChange({ ...value, ...patch });
  return (
    <>
      <div className="w-56">
        <Party value={value[partyKey]} onChange={(id) => set({ [partyKey]: id, [contactKey]: undefined })} />
      </div>
      <div className="w-56">
        <Contact parentId={value[partyKey]} value={value[contactKey]} onChange={(id) => set({ [contactKey]: id })} />
      </div>
      <div className="w-56">
        <Head value={value[headKey]} onChange={(id) => set({ [headKey]: id, [codeKey]: undefined })} />
      </div>
      <div className="w-56">
        <Code parentId={value[headKey]} value={value[codeKey]} onChange={(id) => set({ [codeKey]: id })} />
      </div>
    </>
  );
}
