import { useCallback, useEffect, useId, useMemo, useRef, useState, type ReactNode } from "react";
import { ChevronDown, X } from "lucide-react";
import { mergeClassNames } from "@/core/theme";
import { filterLocally, selectedIds, type PickerValue, type SelectionMode } from "./pickerValue";
import { PickerListbox } from "./PickerListbox";
import type { OptionLookup, PickerOption } from "./pickerTypes";
import { usePagedOptions } from "./usePagedOptions";
import { useOpenDropdown } from "./useOpenDropdown";

/** The texts that differ between the two pickers. */
export type PickerTexts = {
  searchPlaceholder: string;
  loading: string;
  firstPageError: string;
  loadMoreError: string;
};

export type PickerCoreProps = {
  value: PickerValue | null | undefined;
  onChange: (value: PickerValue) => void;
  onSearch?: OptionLookup;
  options?: PickerOption[];
  placeholder: string;
  label?: ReactNode;
  error?: ReactNode;
  className?: string;
  selectionMode: SelectionMode;
  isDisabled?: boolean;
  autoFocus?: boolean;
  pageSize: number;
  debounceMs: number;
  texts: PickerTexts;
  /** Search while closed too. */
  prefetch?: boolean;
  /** Options put at the head of the list (not repeated when listed). */
  pinned?: PickerOption[];
  /** Labels known for values that may not be listed. */
  knownLabels?: Record<string, string>;
  /** Shows the × that empties the value. */
  clearable?: boolean;
  /** Resolves the label of a value that is not listed. */
  fetchOptionById?: (id: string) => Promise<PickerOption | string | null | undefined>;
};

const NO_OPTIONS: PickerOption[] = [];

/** The field, popover and list shared by `SearchComponent` and `Searchableautocomplete`. */
export function PickerCore(props: PickerCoreProps) {
  const { value, onChange, onSearch, placeholder, selectionMode, isDisabled, texts } = props;
  const multiple = selectionMode === "multiple";
  const [open, setOpen] = useState(false);
  const close = useCallback(() => setOpen(false), []);
  const [text, setText] = useState("");
  const rootRef = useRef<HTMLDivElement | null>(null);
  const searchRef = useRef<HTMLInputElement | null>(null);
  const listId = useId();
  const labelId = useId();
  const [labelsSeen, setLabelsSeen] = useState<Record<string, string>>({});

  const paged = usePagedOptions({
    onSearch,
    active: open || Boolean(props.prefetch),
    query: text,
    pageSize: props.pageSize,
    debounceMs: props.debounceMs,
    firstPageErrorText: texts.firstPageError,
    loadMoreErrorText: texts.loadMoreError,
  });
  const localOptions = props.options ?? NO_OPTIONS;
  const fetched = onSearch ? paged.options : filterLocally(localOptions, text);
  const pinned = props.pinned ?? NO_OPTIONS;
  const list = useMemo(() => {
    const listed = new Set(fetched.map((option) => option.value));
    const head = pinned.filter((option) => !listed.has(option.value));
    return head.length ? [...head, ...fetched] : fetched;
  }, [fetched, pinned]);

  const ids = selectedIds(value);
  const labelOf = (id: string) =>
    list.find((option) => option.value === id)?.label ??
    localOptions.find((option) => option.value === id)?.label ??
    labelsSeen[id] ??
    props.knownLabels?.[id] ??
    "";

  const onChangeRef = useRef(onChange);
  useEffect(() => {
    onChangeRef.current = onChange;
  });
  const idsKey = ids.join("\n");
  const currentIds = useRef(ids);
  useEffect(() => {
    currentIds.current = idsKey ? idsKey.split("\n") : [];
  }, [idsKey]);

  // A preset value that is not listed: ask for its label, ignoring an answer for a value since changed.
  const { fetchOptionById } = props;
  const unlabelled = ids.filter((id) => !labelOf(id)).join("\n");
  const asked = useRef(new Set<string>());
  useEffect(() => {
    if (!fetchOptionById || !unlabelled) return;
    for (const id of unlabelled.split("\n")) {
      if (asked.current.has(id)) continue;
      asked.current.add(id);
      fetchOptionById(id)
        .then((answer) => {
          const label = typeof answer === "string" ? answer : answer?.label;
          if (label && currentIds.current.includes(id)) setLabelsSeen((seen) => ({ ...seen, [id]: label }));
        })
        .catch(() => undefined)
        .finally(() => asked.current.delete(id));
    }
  }, [fetchOptionById, unlabelled]);

  // Exactly one option and nothing chosen when the list first loads: choose it. Only then: a list
  // narrowed to one by typing, or a value the user cleared, is left to the user.
  const listLoaded = onSearch ? paged.firstPageLoaded : list.length > 0;
  const onlyOption = list.length === 1 ? list[0] : undefined;
  const nothingSelected = ids.length === 0;
  const autoSelectDone = useRef(false);
  useEffect(() => {
    if (autoSelectDone.current || !listLoaded) return;
    autoSelectDone.current = true;
    if (!onlyOption || !nothingSelected) return;
    setLabelsSeen((seen) => ({ ...seen, [onlyOption.value]: onlyOption.label }));
    onChangeRef.current(multiple ? [onlyOption.value] : onlyOption.value);
  }, [listLoaded, onlyOption, nothingSelected, multiple]);

  useOpenDropdown(open, rootRef, searchRef, close);

  const choose = (option: PickerOption) => {
    setLabelsSeen((seen) => ({ ...seen, [option.value]: option.label }));
    if (!multiple) {
      onChange(option.value);
      setOpen(false);
      return;
    }
    onChange(ids.includes(option.value) ? ids.filter((id) => id !== option.value) : [...ids, option.value]);
  };

  const firstLoading = Boolean(onSearch) && paged.loadingFirst && fetched.length === 0;
  const emptyValue: PickerValue = multiple ? [] : "";

  return (
    <div
      ref={rootRef}
      className={mergeClassNames("relative flex flex-col gap-1", props.className)}
      onKeyDown={(event) => {
        if (event.key === "Escape" && open) {
          event.stopPropagation();
          setOpen(false);
        }
      }}
    >
      {props.label ? (
        <span id={labelId} className="text-sm font-medium text-foreground">
          {props.label}
        </span>
      ) : null}
      <div
        className={mergeClassNames(
          "flex min-h-10 items-center gap-1 rounded-xl border bg-field px-3 text-sm",
          props.error ? "border-danger" : "border-border",
          isDisabled && "opacity-60",
        )}
      >
        {multiple && ids.length > 0 ? (
          <ul className="flex flex-1 flex-wrap gap-1 py-1" aria-label="Selected">
            {ids.map((id) => (
              <li key={id} className="flex items-center gap-1 rounded-full bg-default px-2 py-0.5 text-xs">
                {labelOf(id) || id}
                <button
                  type="button"
                  aria-label={`Remove ${labelOf(id) || id}`}
                  disabled={isDisabled}
                  onClick={() => onChange(ids.filter((other) => other !== id))}
                >
                  <X className="size-3" aria-hidden="true" />
                </button>
              </li>
            ))}
          </ul>
        ) : null}
        <button
          type="button"
          className={mergeClassNames("flex min-w-0 flex-1 items-center justify-between gap-2 text-left", multiple && ids.length > 0 && "flex-none")}
          aria-haspopup="listbox"
          aria-expanded={open}
          aria-labelledby={props.label ? labelId : undefined}
          aria-label={props.label ? undefined : placeholder}
          disabled={isDisabled}
          autoFocus={props.autoFocus}
          onClick={() => setOpen((was) => !was)}
        >
          {!multiple && ids[0] ? (
            <span className="truncate text-foreground">{labelOf(ids[0])}</span>
          ) : multiple && ids.length > 0 ? null : (
            <span className="truncate text-muted">{placeholder}</span>
          )}
          <ChevronDown className="size-4 shrink-0 text-muted" aria-hidden="true" />
        </button>
        {props.clearable && ids.length > 0 && !isDisabled ? (
          <button
            type="button"
            aria-label="Clear selection"
            className="text-muted hover:text-foreground"
            onClick={() => onChange(multiple ? emptyValue : "")}
          >
            <X className="size-4" aria-hidden="true" />
          </button>
        ) : null}
      </div>
      {props.error ? <p className="text-xs text-danger">{props.error}</p> : null}
      {open ? (
        <div className="absolute top-full z-50 mt-1 w-full min-w-56 rounded-xl border border-border bg-overlay p-2 shadow-lg">
          <div className="mb-2 flex items-center gap-1 rounded-lg border border-border px-2">
            <input
              ref={searchRef}
              className="h-8 flex-1 bg-transparent text-sm outline-none"
              placeholder={texts.searchPlaceholder}
              aria-label={texts.searchPlaceholder}
              aria-controls={listId}
              value={text}
              onChange={(event) => setText(event.target.value)}
            />
            {text ? (
              <button type="button" aria-label="Clear search" onClick={() => setText("")}>
                <X className="size-3.5 text-muted" aria-hidden="true" />
              </button>
            ) : null}
          </div>
          <PickerListbox
            id={listId}
            options={list}
            loading={firstLoading}
            loadingText={texts.loading}
            empty={list.length === 0}
            emptyText="No results found"
            multiple={multiple}
            isSelected={(option) => ids.includes(option.value)}
            onChoose={choose}
            more={onSearch ? paged : undefined}
          />
        </div>
      ) : null}
    </div>
  );
}
