import { Component, type ReactNode } from 'react';
import { appProcess, currentWindow } from '@/bridge';

const START_MS = 5000;

/**
 * React empties a page that fails to render, which would leave an invisible window that takes the
 * pointer and cannot be closed. The back end treats it as it does a page whose process has died.
 */
export class FailureBoundary extends Component<{ children: ReactNode }> {
  state = { hasFailed: false };

  static getDerivedStateFromError = () => ({ hasFailed: true });

  async componentDidCatch() {
    // A page that keeps failing as it starts would be loaded again for ever.
    const isHopeless =
      performance.now() < START_MS &&
      !(await appProcess.claimOnce(`failed start of ${currentWindow.label}`));
    await (isHopeless ? currentWindow.close() : currentWindow.reportFailure());
  }

  render() {
    return this.state.hasFailed ? null : this.props.children;
  }
}
