export type PageItem = number | "ellipsis";

/** Page 1, the last page and the neighbours of the current one, with an ellipsis over every gap. */
export function paginationItems(currentPage: number, totalPages: number): PageItem[] {
  const wanted = [1, totalPages, currentPage - 1, currentPage, currentPage + 1].filter((n) => n >= 1 && n <= totalPages);
  const pages = [...new Set(wanted)].sort((a, b) => a - b);
  const items: PageItem[] = [];
  pages.forEach((page, i) => {
    if (i > 0 && page - pages[i - 1]! > 1) items.push("ellipsis");
    items.push(page);
  });
  return items;
}

export type TablePagination = {
  currentPage: number;
  totalPages: number;
  onPageChange: (page: number) => void;
  pageSize?: number;
  serialOffset?: number;
};

/** Zero-padded running number of a row, counted across pages. */
export function serialNumber(position: number, pagination?: Pick<TablePagination, "currentPage" | "pageSize" | "serialOffset">): string {
  let offset = 0;
  if (pagination?.serialOffset !== undefined) offset = pagination.serialOffset;
  else if (pagination?.pageSize !== undefined) offset = (pagination.currentPage - 1) * pagination.pageSize;
  return String(offset + position + 1).padStart(2, "0");
}

/** Skeleton bar widths, varied by cell so that loading rows do not look like stripes. */
const skeletonWidths = [70, 85, 60, 75, 50, 80, 65, 90, 55, 78];
export const skeletonWidth = (row: number, column: number) => `${skeletonWidths[(3 * row + 7 * column) % 10]}%`;
