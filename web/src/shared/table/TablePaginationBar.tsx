import { mergeClassNames } from "@/core/theme";
import { paginationItems, type TablePagination } from "./pagination";

const pageButton = "min-w-8 rounded-lg px-2 py-1 text-sm transition-colors disabled:cursor-not-allowed disabled:opacity-40";

/** "Previous", the page numbers around the current one, "Next". */
export function TablePaginationBar({ currentPage, totalPages, onPageChange }: TablePagination) {
  if (totalPages <= 1) return null;
  return (
    <nav aria-label="Pagination" className="flex items-center justify-center gap-1 py-3">
      <button type="button" className={pageButton} disabled={currentPage <= 1} onClick={() => onPageChange(currentPage - 1)}>
        Previous
      </button>
      {paginationItems(currentPage, totalPages).map((item, i) =>
        item === "ellipsis" ? (
          <span key={`gap-${i}`} className="px-1 text-muted" aria-hidden>
            …
          </span>
        ) : (
          <button
            key={item}
            type="button"
            aria-current={item === currentPage ? "page" : undefined}
            className={mergeClassNames(pageButton, item === currentPage ? "bg-accent text-accent-foreground" : "hover:bg-default")}
            onClick={() => item !== currentPage && onPageChange(item)}
          >
            {item}
          </button>
        ),
      )}
      <button type="button" className={pageButton} disabled={currentPage >= totalPages} onClick={() => onPageChange(currentPage + 1)}>
        Next
      </button>
    </nav>
  );
}
