/** A product line of an enquiry as lists show it: the stored fields with the code and unit names beside them. */
export type EnquiryRowLine = {
  _id?: string;
  idOfProductCode?: string;
  nameOfProductCode?: string | null;
  quantity?: number;
  pricePerUnit?: number;
  discountInPercentage?: number;
  taxRateInPercentage?: number;
  unit?: string;
  nameOfUnit?: string | null;
  shortformOfUnit?: string | null;
};
