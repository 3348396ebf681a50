import { useKeyDown } from './useKeyDown';

export function useEscape(handler: () => void) {
  useKeyDown((event) => {
    if (event.key === 'Escape') handler();
  });
}
