import { apiClient } from "@/core/service/apiClient";
import { callService, ServiceError } from "@/core/service/serviceReply";

const base = "/api/v1/inventory/assembly-cost";

/** A page of assembly-cost records or of a head's product codes. */
export type AssemblyCostPage<T = Record<string, unknown>> = { data: T[]; hasMore: boolean };

/** Posts under the assembly-cost path; a reply whose `success` is not true throws its message or the fallback. */
async function post<T>(path: string, body: unknown, fallback: string): Promise<{ data: T; body: Record<string, unknown> }> {
  const result = await callService<T>(apiClient.post(base + path, body), fallback);
  if (!result.ok) throw new ServiceError(result);
  if (result.body.success !== true) {
    throw new ServiceError({ ok: false, message: fallback, code: undefined, status: undefined, data: result.data });
  }
  return { data: result.data, body: result.body };
}

async function page<T>(path: string, body: unknown): Promise<AssemblyCostPage<T>> {
  const reply = await post<T[]>(path, body, "Failed to load");
  return { data: Array.isArray(reply.data) ? reply.data : [], hasMore: reply.body.hasMore === true };
}

export function listAssemblyCosts(skip: number, limit: number, search: string) {
  return page("/list", { skip, limit, search });
}

export function listAssemblyCostCodes(headId: string, skip: number, limit: number, search: string) {
  return page("/view-codes", { headId, skip, limit, search });
}

export async function getAssemblyCost<T = Record<string, unknown>>(id: string): Promise<T> {
  return (await post<T>("/view-one", { _id: id }, "Failed to load")).data;
}

export async function addAssemblyCost<T = Record<string, unknown>>(body: unknown): Promise<T> {
  return (await post<T>("/add", body, "Failed to create")).data;
}

export async function editAssemblyCost(body: unknown): Promise<void> {
  await post("/edit", body, "Failed to update");
}

export async function deleteAssemblyCost(id: string): Promise<void> {
  await post("/delete", { _id: id }, "Failed to delete");
}

export async function computeAssemblyCost<T = Record<string, unknown>>(body: unknown): Promise<T> {
  return (await post<T>("/compute-cost", body, "Failed to compute")).data;
}
