import { SimpleLexicalEditor } from "@/features/editors";

type DescriptionFieldProps = {
  label: string;
  /** Editor state JSON the editor starts from; remount (change `key`) to load another one. */
  initialState: string;
  onChange: (json: string) => void;
  readOnly?: boolean;
  error?: string;
};

/** The compact rich-text editor of a default description. */
export function DescriptionField({ label, initialState, onChange, readOnly, error }: DescriptionFieldProps) {
  return (
    <div className="flex flex-col gap-1 text-sm">
      <span className="font-medium">{label}</span>
      <SimpleLexicalEditor value={initialState} onChange={onChange} readOnly={readOnly} placeholder="Write a default description..." />
      {error ? (
        <span role="alert" className="text-xs text-danger">
          {error}
        </span>
      ) : null}
    </div>
  );
}
