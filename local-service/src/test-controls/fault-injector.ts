/** A status the service answers for a path instead of handling it (test controls only). */
export interface InjectedFault {
  readonly status: number;
  readonly message: string;
  readonly code: string;
  readonly data: unknown;
  /** How many requests still get the fault; undefined means until cleared. */
  remaining?: number;
}

export class FaultInjector {
  private readonly faults = new Map<string, InjectedFault>();

  set(path: string, fault: InjectedFault): void {
    this.faults.set(path, fault);
  }

  /** The fault for this request, counting it down. */
  take(path: string): InjectedFault | undefined {
    const fault = this.faults.get(path);
    if (!fault) return undefined;
    if (fault.remaining !== undefined) {
      fault.remaining -= 1;
      if (fault.remaining <= 0) this.faults.delete(path);
    }
    return fault;
  }

  clear(): void {
    this.faults.clear();
  }
}
