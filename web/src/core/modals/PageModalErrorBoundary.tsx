import { Component, type ErrorInfo, type ReactNode } from "react";

type Props = { children: ReactNode };
type State = { message: string | null };

/** Shows a page's render failure inside its modal, so the stack stays usable. */
export class PageModalErrorBoundary extends Component<Props, State> {
  state: State = { message: null };

  static getDerivedStateFromError(error: unknown): State {
    return { message: error instanceof Error && error.message ? error.message : "Failed to load" };
  }

  componentDidCatch(error: unknown, info: ErrorInfo): void {
    console.error("[showPageAsModal] page failed inside a modal:", error, info.componentStack);
  }

  render() {
    if (this.state.message !== null) {
      return (
        <div role="alert" className="flex h-12 items-center justify-center rounded-md px-4 text-danger">
          {this.state.message}
        </div>
      );
    }
    return this.props.children;
  }
}
