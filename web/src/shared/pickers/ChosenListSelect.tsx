import { ChevronDown, X } from "lucide-react";
import { useCallback, useEffect, useId, useMemo, useRef, useState, type ReactNode } from "react";
import { mergeClassNames } from "@/core/theme";
import { PickerListbox } from "./PickerListbox";
import { filterLocally } from "./pickerValue";
import type { OptionLookup, PickerOption } from "./pickerTypes";
import { usePagedOptions } from "./usePagedOptions";
import { useOpenDropdown } from "./useOpenDropdown";

/** Where the offer comes from: a list held here, or the service searched page by page. */
export type ChoiceSource = { kind: "local"; options: PickerOption[] } | { kind: "server"; onSearch: OptionLookup };

export type ChosenColumn = { header: string; render: (option: PickerOption) => ReactNode };

export type ChosenListTexts = {
  searchPlaceholder: string;
  /** Nothing left to offer (all chosen). */
  noneLeft: string;
  /** The search found nothing. */
  notFound: string;
};

export type ChosenListSelectProps = {
  label?: ReactNode;
  placeholder: string;
  source: ChoiceSource;
  selectedIds: string[];
  onChange: (ids: string[]) => void;
  error?: ReactNode;
  disabled?: boolean;
  columns: ChosenColumn[];
  texts: ChosenListTexts;
  /** Names a chosen id that no list holds (a record deleted since it was chosen keeps its stored name). */
  fetchOptionById?: (id: string) => Promise<PickerOption | undefined>;
  /** Options the caller has loaded itself: chosen ids are named from them, and the selector loads nothing to name them. */
  knownOptions?: PickerOption[];
  /** Shown in place of the drop-down (the chosen items stay removable). */
  selectHint?: ReactNode;
  /** With this many items chosen the drop-down is not shown. */
  maxChosen?: number;
};

const PAGE_SIZE = 20;
const SEARCH_DELAY_MS = 300;
/** Loading every option once names chosen ids the selector has not seen. */
const ALL_OPTIONS_END = 9999;
const SEARCH_FAILED = "[RecordMultiSelect] Search failed:";

/**
 * The chosen items as a table with remove buttons, and a searchable drop-down offering
 * only what is not chosen yet; picking an item appends its id. Built on the picker core:
 * its paged search, its open-dropdown handling and its option list.
 */
export function ChosenListSelect({
  label,
  placeholder,
  source,
  selectedIds,
  onChange,
  error,
  disabled,
  columns,
  texts,
  fetchOptionById,
  knownOptions,
  selectHint,
  maxChosen = Infinity,
}: ChosenListSelectProps) {
  const [open, setOpen] = useState(false);
  const close = useCallback(() => setOpen(false), []);
  const [text, setText] = useState("");
  const [known, setKnown] = useState<Record<string, PickerOption>>({});
  const [allLoaded, setAllLoaded] = useState(false);
  const rootRef = useRef<HTMLDivElement | null>(null);
  const searchRef = useRef<HTMLInputElement | null>(null);
  const selectRef = useRef<HTMLButtonElement | null>(null);
  const labelId = useId();
  const listId = useId();
  const onSearch = source.kind === "server" ? source.onSearch : undefined;
  const localOptions = source.kind === "local" ? source.options : undefined;

  const paged = usePagedOptions({
    onSearch,
    active: open && !disabled,
    query: text,
    pageSize: PAGE_SIZE,
    debounceMs: SEARCH_DELAY_MS,
    firstPageErrorText: SEARCH_FAILED,
    loadMoreErrorText: SEARCH_FAILED,
  });

  // Remember every option seen, so chosen items keep their names after the search moves on.
  useEffect(() => {
    if (paged.options.length === 0) return;
    setKnown((previous) => {
      const next = { ...previous };
      for (const option of paged.options) next[option.value] = option;
      return next;
    });
  }, [paged.options]);

  const optionOf = (id: string): PickerOption | undefined =>
    localOptions?.find((option) => option.value === id) ?? known[id] ?? knownOptions?.find((option) => option.value === id);

  // Chosen ids without a name: load every option once (per search function) and learn them all.
  const unnamed = selectedIds.some((id) => !optionOf(id));
  const resolvedFor = useRef<OptionLookup | null>(null);
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);
  useEffect(() => {
    if (knownOptions || !unnamed || !onSearch || resolvedFor.current === onSearch) return;
    resolvedFor.current = onSearch;
    setAllLoaded(false);
    const current = () => mounted.current && resolvedFor.current === onSearch;
    onSearch("", 0, ALL_OPTIONS_END)
      .then((all) => {
        if (current()) setKnown((previous) => ({ ...previous, ...Object.fromEntries(all.map((option) => [option.value, option])) }));
      })
      .catch((reason: unknown) => console.error(SEARCH_FAILED, reason))
      .finally(() => current() && setAllLoaded(true));
  }, [knownOptions, unnamed, onSearch]);

  // Ids the full list did not name (deleted records that are still referenced): ask for each once.
  const askedById = useRef(new Set<string>());
  useEffect(() => {
    if (!fetchOptionById || (onSearch && !allLoaded)) return;
    for (const id of selectedIds) {
      if (optionOf(id) || askedById.current.has(id)) continue;
      askedById.current.add(id);
      void fetchOptionById(id).then((option) => {
        if (option && mounted.current) setKnown((previous) => ({ ...previous, [id]: option }));
      });
    }
  });

  useOpenDropdown(open, rootRef, searchRef, close);

  const chosen = useMemo(() => new Set(selectedIds), [selectedIds]);
  const offered = useMemo(() => {
    const pool = localOptions ? filterLocally(localOptions, text) : paged.options;
    return pool.filter((option) => !chosen.has(option.value));
  }, [localOptions, text, paged.options, chosen]);

  const loading = Boolean(onSearch) && paged.loadingFirst && offered.length === 0;
  const emptyText = (() => {
    if (localOptions) return localOptions.every((option) => chosen.has(option.value)) ? texts.noneLeft : texts.notFound;
    return paged.options.length > 0 ? texts.noneLeft : texts.notFound;
  })();

  const pick = (option: PickerOption) => {
    setKnown((previous) => ({ ...previous, [option.value]: option }));
    onChange([...selectedIds, option.value]);
    setText("");
    // Closed after a pick, so the open list never covers the fields below it.
    setOpen(false);
  };

  return (
    <div ref={rootRef} className="relative flex flex-col gap-2">
      {label ? (
        <span id={labelId} className="text-sm font-medium text-foreground">
          {label}
        </span>
      ) : null}
      {selectedIds.length > 0 ? (
        <table className="w-full text-sm" aria-labelledby={label ? labelId : undefined}>
          <thead>
            <tr className="border-b border-border text-left text-muted">
              {columns.map((column) => (
                <th key={column.header} className="px-2 py-1 font-medium">
                  {column.header}
                </th>
              ))}
              {disabled ? null : <th className="w-10 px-2 py-1" aria-label="Remove" />}
            </tr>
          </thead>
          <tbody>
            {selectedIds.map((id) => {
              const option = optionOf(id) ?? { value: id, label: "" };
              const name = option.label || (onSearch && !allLoaded && !knownOptions ? "Loading..." : id);
              return (
                <tr key={id} className="border-b border-border/60">
                  {columns.map((column) => (
                    <td key={column.header} className="px-2 py-1.5">
                      {option.label ? column.render(option) : column === columns[0] ? name : ""}
                    </td>
                  ))}
                  {disabled ? null : (
                    <td className="px-2 py-1.5 text-right">
                      <button
                        type="button"
                        className="rounded-md p-1 text-muted hover:bg-danger/10 hover:text-danger"
                        aria-label={`Remove ${option.label || id}`}
                        onClick={() => {
                          onChange(selectedIds.filter((other) => other !== id));
                          // After the re-render, which shows the drop-down again when the last allowed item went.
                          setTimeout(() => selectRef.current?.focus(), 10);
                        }}
                      >
                        <X className="size-4" aria-hidden="true" />
                      </button>
                    </td>
                  )}
                </tr>
              );
            })}
          </tbody>
        </table>
      ) : null}
      {disabled || selectedIds.length >= maxChosen ? null : selectHint ? (
        <p className="text-sm text-muted">{selectHint}</p>
      ) : (
        <div className="relative">
          <button
            ref={selectRef}
            type="button"
            className={mergeClassNames(
              "flex h-10 w-full items-center justify-between gap-2 rounded-xl border bg-field px-3 text-left text-sm",
              error ? "border-danger" : "border-border",
            )}
            aria-haspopup="listbox"
            aria-expanded={open}
            onClick={() => setOpen((was) => !was)}
            onKeyDown={(event) => {
              if (event.key === "Escape" && open) {
                event.stopPropagation();
                setOpen(false);
              }
            }}
          >
            <span className="truncate text-muted">{placeholder}</span>
            <ChevronDown className="size-4 shrink-0 text-muted" aria-hidden="true" />
          </button>
          {open ? (
            <div
              className="absolute top-full z-50 mt-1 w-full min-w-56 rounded-xl border border-border bg-overlay p-2 shadow-lg"
              onKeyDown={(event) => {
                if (event.key === "Escape") {
                  event.stopPropagation();
                  setOpen(false);
                }
              }}
            >
              <input
                ref={searchRef}
                className="mb-2 h-8 w-full rounded-lg border border-border bg-transparent px-2 text-sm outline-none"
                placeholder={texts.searchPlaceholder}
                aria-label={texts.searchPlaceholder}
                aria-controls={listId}
                value={text}
                onChange={(event) => setText(event.target.value)}
              />
              <PickerListbox
                id={listId}
                options={offered}
                loading={loading}
                loadingText="Loading..."
                empty={offered.length === 0 && !(onSearch && paged.hasMore)}
                emptyText={emptyText}
                onChoose={pick}
                more={onSearch ? paged : undefined}
              />
            </div>
          ) : null}
        </div>
      )}
      {error ? <p className="text-xs text-danger">{error}</p> : null}
    </div>
  );
}
