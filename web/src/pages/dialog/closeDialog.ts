import { currentWindow, invoke } from '@/bridge';

/** Only asks: the back end keeps a pinned dialog open. */
export const closeDialog = () => invoke('close_ai_dialog_window', { label: currentWindow.label });
