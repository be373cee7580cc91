// PDF.js comes with the web client (the workspace's shared node_modules); the stand-in reads its own PDFs back with it.

import { fileURLToPath } from "node:url";

type Resolvers<T> = { promise: Promise<T>; resolve: (value: T) => void; reject: (reason?: unknown) => void };

/** PDF.js asks for `Promise.withResolvers`, which Node 20 lacks. */
function ensurePromiseWithResolvers(): void {
  const promises = Promise as unknown as { withResolvers?: <T>() => Resolvers<T> };
  promises.withResolvers ??= <T>() => {
    const resolvers = {} as Resolvers<T>;
    resolvers.promise = new Promise<T>((resolve, reject) => Object.assign(resolvers, { resolve, reject }));
    return resolvers;
  };
}

/** The text of every page of a PDF, each page's items joined by spaces, pages by new lines. */
export async function pdfText(bytes: Uint8Array): Promise<string> {
  ensurePromiseWithResolvers();
  const { getDocument } = await import("pdfjs-dist/legacy/build/pdf.mjs");
  const standardFontDataUrl = fileURLToPath(new URL("standard_fonts/", import.meta.resolve("pdfjs-dist/package.json")));
  const loading = getDocument({ data: new Uint8Array(bytes), standardFontDataUrl });
  const document = await loading.promise;
  const pages: string[] = [];
  for (let number = 1; number <= document.numPages; number += 1) {
    const content = await (await document.getPage(number)).getTextContent();
    pages.push(content.items.map((item) => ("str" in item ? item.str : "")).join(" "));
  }
  await loading.destroy();
  return pages.join("\n");
}
