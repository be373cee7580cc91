import { Search } from "lucide-react";

/** A list's search box. */
export function SearchBox({ value, onChange, placeholder }: { value: string; onChange: (value: string) => void; placeholder: string }) {
  return (
    <label className="flex h-10 items-center gap-2 rounded-xl border border-border bg-field px-3 text-sm focus-within:border-accent">
      <Search className="size-4 text-muted" aria-hidden />
      <input
        className="w-56 bg-transparent outline-none"
        type="search"
        aria-label={placeholder}
        placeholder={placeholder}
        value={value}
        onChange={(event) => onChange(event.target.value)}
      />
    </label>
  );
}
