import { Component, Suspense, type ErrorInfo, type ReactNode } from "react";
import { deferredComponent, loadAfterFirstScreen } from "../boot/deferredComponent";
import { PlainCrashScreen } from "./PlainCrashScreen";
import { reportClientCrash } from "./reportClientCrash";

// The dialog's modal stays off the start path: it loads once the first screen is up.
const CrashDialog = deferredComponent(() => import("./CrashDialog").then((module) => ({ default: module.CrashDialog })));

type State = { crashed: boolean; error: unknown };

/** Shows the plain crash screen when the crash dialog itself cannot be drawn (its module failed to load). */
class CrashDialogBoundary extends Component<{ children?: ReactNode }, { failed: boolean }> {
  state = { failed: false };

  static getDerivedStateFromError(): { failed: boolean } {
    return { failed: true };
  }

  render(): ReactNode {
    return this.state.failed ? <PlainCrashScreen /> : this.props.children;
  }
}

/** Replaces the whole client with the crash screen after a render error, and reports it once. */
export class RootErrorBoundary extends Component<{ children?: ReactNode }, State> {
  state: State = { crashed: false, error: undefined };
  private cancelLoad = () => {};

  componentDidMount(): void {
    this.cancelLoad = loadAfterFirstScreen(CrashDialog);
  }

  componentWillUnmount(): void {
    this.cancelLoad();
  }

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
    if (this.state.crashed) {
      return (
        <CrashDialogBoundary>
          <Suspense fallback={null}>
            <CrashDialog error={this.state.error} />
          </Suspense>
        </CrashDialogBoundary>
      );
    }
    return this.props.children;
  }
}
