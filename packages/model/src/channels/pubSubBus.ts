/** The publish/subscribe bus the service's channels travel on. */
export interface PubSubBus {
  /** False while the bus client is not connected. */
  readonly isOpen: boolean;
  publish(key: string, text: string): unknown;
  /** Calls the listener with each text published under the key; returns a function that unsubscribes. */
  subscribe(key: string, listener: (text: string) => void): () => void;
}
