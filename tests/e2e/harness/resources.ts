/** Something that a test started and that has to end with it. */
export interface Resource {
  stop(): Promise<void>;
  /** Saves what explains a failure, in files whose paths begin with `prefix`. */
  keepEvidence?(prefix: string): Promise<void>;
  /**
   * Brings it back to how it was when it started, for the next test, after one that failed with it
   * may have left it anywhere.
   */
  recover?(): Promise<void>;
}

/** Oldest first. */
export const resources: Resource[] = [];

export function own<T extends Resource>(resource: T): T {
  resources.push(resource);
  return resource;
}
