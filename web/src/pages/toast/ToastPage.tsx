import { useEffect, useState } from 'react';
import { currentWindow, type ToastData, type ToastType, useAnnounce, useEvent } from '@/bridge';

const LIFETIME_MS = 2500;

/** The colour of each type's disc, and the white strokes on it. */
const BADGES: Partial<Record<ToastType, { color: string; strokes: string }>> = {
  success: { color: '#00B551', strokes: 'm4.8 8.2 2.2 2.2 4.2-4.6' },
  error: { color: '#FF4343', strokes: 'm5.5 5.5 5 5m0-5-5 5' },
  warning: { color: '#EE9F00', strokes: 'M8 4.5v4M8 11.4v.1' },
  info: { color: '#1B77FF', strokes: 'M8 7.5v4M8 4.5v.1' },
};

export default function ToastPage() {
  const [toast, setToast] = useState<ToastData>();
  useEvent('toast_panel', setToast);
  useAnnounce('page_loaded');

  // Every open toast takes the newest message, and with it a new lifetime.
  useEffect(() => {
    if (!toast) return;
    const timer = setTimeout(currentWindow.close, LIFETIME_MS);
    return () => clearTimeout(timer);
  }, [toast]);

  if (!toast?.message) return null;
  const badge = BADGES[toast.toastType];
  return (
    <div className="flex h-full items-center justify-center px-2">
      <output className="flex min-h-[38px] items-center gap-1.5 rounded-lg bg-white px-3 py-1 shadow-[0_2px_8px_rgba(0,0,0,0.16)] dark:bg-[#303038]">
        {badge && (
          <svg viewBox="0 0 16 16" className="size-[15px] shrink-0" aria-hidden="true">
            <circle cx="8" cy="8" r="8" fill={badge.color} />
            <path
              d={badge.strokes}
              fill="none"
              stroke="#fff"
              strokeWidth="1.6"
              strokeLinecap="round"
            />
          </svg>
        )}
        <span className="line-clamp-2 break-all leading-5">{toast.message}</span>
      </output>
    </div>
  );
}
