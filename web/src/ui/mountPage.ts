import { createElement, type ReactNode } from 'react';
import { createRoot } from 'react-dom/client';
import { forwardConsoleError } from '@/bridge';
import { FailureBoundary } from './FailureBoundary';
import { followSystemTheme } from './systemTheme';
import './styles.css';

/**
 * Starts a page. The shell zooms it by its monitor's scale and by nothing else, so CSS pixels are
 * logical pixels and no page has a system text size to compensate for.
 */
export function mountPage(page: ReactNode) {
  forwardConsoleError();
  followSystemTheme();
  const root = document.getElementById('root');
  if (!root) throw new Error('the page has no root element');
  createRoot(root).render(createElement(FailureBoundary, null, page));
}
