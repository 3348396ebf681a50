import { useEffect, useState } from 'react';

const SHOWN_MS = 1000;

/** Shows the zoom for a moment whenever it changes. */
export function ZoomLabel({ factor }: { factor: number }) {
  const [fadedAt, setFadedAt] = useState<number | null>(null);
  useEffect(() => {
    setFadedAt(null);
    const timer = setTimeout(() => setFadedAt(factor), SHOWN_MS);
    return () => clearTimeout(timer);
  }, [factor]);

  return (
    <output
      className="pointer-events-none absolute top-2 left-2 rounded-md bg-black/70 p-2 text-white text-xs leading-none transition-opacity duration-500"
      style={{ opacity: fadedAt === factor ? 0 : 1 }}
    >
      {`${Math.round(factor * 100)}%`}
    </output>
  );
}
