/**
 * Names the output chunk for a module from node_modules, so that the shared
 * framework code lands in one preloadable vendor module and each heavy library
 * in a chunk of its own that only the lazily loaded pages pull in.
 * Returns null for modules that should follow the default splitting.
 */
const chunkRules: ReadonlyArray<readonly [name: string, pattern: RegExp]> = [
  // The bundler's own preload helper serves every lazy import, the start path's included. A library
  // that imports lazily itself (jsPDF) would otherwise take it along into its chunk, and with it onto
  // the start path.
  ["vendor", /^\0vite\/preload-helper/],
  ["vendor", /[\\/]node_modules[\\/](react|react-dom|scheduler|react-router|react-router-dom|zustand|axios|use-sync-external-store)[\\/]/],
  ["charts", /[\\/]node_modules[\\/](recharts|d3-[^\\/]+|victory-vendor|internmap)[\\/]/],
  ["editor", /[\\/]node_modules[\\/](lexical|@lexical|prismjs)[\\/]/],
  ["drawing", /[\\/]node_modules[\\/](@excalidraw|mermaid|katex|cytoscape[^\\/]*|dagre-d3-es|pica|image-blob-reduce|browser-fs-access)[\\/]/],
  ["markdown", /[\\/]node_modules[\\/](marked|dompurify|turndown|turndown-plugin-gfm|@joplin)[\\/]/],
  ["pdf", /[\\/]node_modules[\\/](jspdf|qr-code-styling|html2canvas|canvg|fflate)[\\/]/],
  ["forms", /[\\/]node_modules[\\/](react-hook-form|@hookform)[\\/]/],
  ["dates", /[\\/]node_modules[\\/]date-fns[\\/]/],
  ["objectid", /[\\/]node_modules[\\/](mongoose|bson|mongodb)[\\/]/],
  ["spelling", /[\\/]node_modules[\\/](nspell|is-buffer|dictionary-en[^\\/]*)[\\/]/],
  ["streams", /[\\/]node_modules[\\/]streamsaver[\\/]/],
];

export function chunkNameForModule(moduleId: string): string | null {
  for (const [name, pattern] of chunkRules) {
    if (pattern.test(moduleId)) return name;
  }
  return null;
}
