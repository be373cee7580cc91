import { Component, type ErrorInfo, type ReactNode } from "react";
import { CrashDialog } from "./CrashDialog";
import { reportClientCrash } from "./reportClientCrash";

type State = { crashed: boolean; error: unknown };

/** Replaces the whole client with the crash screen after a render error, and reports it once. */
export class RootErrorBoundary extends Component<{ children?: ReactNode }, State> {
  state: State = { crashed: false, error: undefined };

  static getDerivedStateFromError(error: unknown): Partial<State> {
    return { crashed: true, error };
  }

  componentDidCatch(error: unknown, info: ErrorInfo): void {
    console.error("[RootErrorBoundary] App crashed:", error, info.componentStack);
    void reportClientCrash(error, info.componentStack);
  }

  // Keep the first error: later ones do not replace what the screen shows.
  shouldComponentUpdate(_props: unknown, next: State): boolean {
    return !this.state.crashed || next.error === this.state.error;
  }

  render(): ReactNode {
    if (this.state.crashed) return <CrashDialog error={this.state.error} />;
    return this.props.children;
  }
}
