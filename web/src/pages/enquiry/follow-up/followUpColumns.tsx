import { sumNet } from "@vornhal/model/records/enquiryAmounts";
import { dateLines, dateOrDash, perLine } from "@/features/followUp";
import { formatDate, formatRupeesTwoDecimals } from "@/shared/format";
import { ContactPersonHoverCard, CustomerHoverCard, productRender } from "@/features/sales";
import type { ColumnDescriptor } from "@/shared/table";
import type { FollowUpRow } from "./followUpRequests";

/** The offer dates above 0, newest first. */
export const offerDatesOf = (row: FollowUpRow) =>
  (row.offerlogs ?? [])
    .map((log) => Number(log.offerSendDate))
    .filter((time) => time > 0)
    .sort((a, b) => b - a);

/** The quotation's base number when it is a number above 0, else "—". */
export function offerNoText(row: FollowUpRow): string {
  const base = row.quotationNo?.base;
  return typeof base === "number" && base > 0 ? String(base) : "—";
}

/** The columns of "followup-table" (the "Select" column is the frame's). */
export function followUpColumns(refresh: () => void): ColumnDescriptor<FollowUpRow>[] {
  return [
    { key: "customer", label: "Customer", render: (row) => <CustomerHoverCard id={row.idOfCustomer} name={row.nameOfCustomer} refresh={refresh} /> },
    {
      key: "cp",
      label: "CP",
      render: (row) => <ContactPersonHoverCard id={row.idOfContactPerson} name={row.nameOfContactPerson} refresh={refresh} />,
    },
    {
      key: "products",
      label: "Product",
      render: (row) =>
        perLine(row.products, (line) =>
          productRender({ productId: line._id ?? "", productName: line.nameOfProductCode ?? "", universalProductId: line.idOfProductCode, refresh }),
        ),
    },
    {
      key: "qty",
      label: "Qty",
      render: (row) => perLine(row.products, (line) => `${line.quantity ?? ""} ${line.shortformOfUnit || line.nameOfUnit || ""}`.trim()),
    },
    { key: "totalExcludingTax", label: "Total", render: (row) => formatRupeesTwoDecimals(sumNet(row.products)) },
    { key: "enquiryNo", label: "Enquiry No", render: (row) => row.enquiryNo || "—" },
    { key: "dateOfEnquiry", label: "Enquiry Date", render: (row) => dateOrDash(row.dateOfEnquiry) },
    { key: "offerNo", label: "Offer No", render: offerNoText },
    { key: "revision", label: "Revision", render: (row) => row.revisionLabel || "—" },
    {
      key: "lastOffer",
      label: "Latest Offer",
      render: (row) => {
        const [newest] = offerDatesOf(row);
        return newest ? formatDate(newest) : "—";
      },
    },
    { key: "offerList", label: "Offer List", defaultVisible: false, render: (row) => dateLines(offerDatesOf(row)) },
    { key: "followUps", label: "Follow Ups", render: (row) => dateLines(row.followupSendDates) },
  ];
}
