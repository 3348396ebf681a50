import { useEffect, useRef, useState } from 'react';
import { clipboard } from '@/bridge';

const CONFIRMATION_MS = 2000;

/** Copies text, and says so for a moment afterwards. */
export function useCopy() {
  const [copied, setCopied] = useState(false);
  const timer = useRef<number>();
  useEffect(() => () => clearTimeout(timer.current), []);

  async function copy(text: string) {
    if (!text) return;
    await clipboard.writeText(text);
    setCopied(true);
    clearTimeout(timer.current);
    timer.current = window.setTimeout(() => setCopied(false), CONFIRMATION_MS);
  }
  return { copied, copy };
}
