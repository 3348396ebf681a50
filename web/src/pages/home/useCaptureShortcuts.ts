import { useSetting } from '@/bridge';

/** The texts of the two shortcuts that the home window advertises; empty when there is none. */
export function useCaptureShortcuts() {
  const [screenshot] = useSetting('shortcut_screenshot', '');
  const [recording] = useSetting('shortcut_recording', '');
  return { screenshot, recording };
}
