import { getDocument } from "pdfjs-dist/legacy/build/pdf.mjs";

// The PDF reader expects Promise.withResolvers, which Node 20 lacks.
Promise.withResolvers ??= () => {
  let resolve;
  let reject;
  const promise = new Promise((yes, no) => {
    resolve = yes;
    reject = no;
  });
  return { promise, resolve, reject };
};

/** Opens a PDF file's bytes with the PDF reader the file viewer uses. */
export function openPdf(bytes) {
  return getDocument({ data: new Uint8Array(bytes), verbosity: 0 }).promise;
}
