/** A file of a form: its name and its bytes. */
export type FormFile = readonly [name: string, bytes: Uint8Array | string];

/** Posts a multipart form as the client does: nested values as JSON text, one `files` part per file. */
export async function postForm(url: string, headers: Record<string, string>, fields: Record<string, unknown>, files: readonly FormFile[] = []) {
  const form = new FormData();
  for (const [name, value] of Object.entries(fields)) form.append(name, typeof value === "string" ? value : JSON.stringify(value));
  for (const [name, bytes] of files) form.append("files", new Blob([bytes as BlobPart]), name);
  const res = await fetch(url, { method: "POST", body: form, headers });
  return { status: res.status, json: await res.json() };
}
