import { enquiryLineProductRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

/** What the product card of a document line shows. */
export type LineProduct = {
  productHead: string;
  productHeadId: string;
  productDescription: string;
  customDescription: string;
  HSNCode: string;
  make: string[];
};

/** The product of a line by the line's id, or undefined when it cannot be read. */
export async function fetchLineProduct(productId: string): Promise<LineProduct | undefined> {
  const result = await sendRequest(enquiryLineProductRequest, { productId });
  if (!result.ok) return undefined;
  const { HSNCode, make, ...product } = result.data;
  return { ...product, HSNCode: String(HSNCode), make: make.filter(Boolean) };
}
