import { type CommandArgs, invoke, type PanelType } from '@/bridge';

/** The shell has the engine expose its garbage collector. */
const { gc } = globalThis as { gc?: () => void };

/** A page that is already hidden gets no frames. */
const PAINT_TIMEOUT_MS = 150;

export type CloseFlag = CommandArgs<'hide_fullscreen_panel'>['flag'];

/** Resolves once what the page has just rendered has reached the screen. */
export function painted(): Promise<unknown> {
  return new Promise((resolve) => {
    requestAnimationFrame(() => requestAnimationFrame(resolve));
    setTimeout(resolve, PAINT_TIMEOUT_MS);
  });
}

/**
 * Hides a panel whose page has just been emptied. A panel that is shown again starts with the last
 * picture it painted, so the empty page must reach the screen first.
 */
export async function hidePanel(
  panelType: PanelType,
  flag: CloseFlag = '',
  /** False once the panel has been opened again meanwhile. */
  stillWanted: () => boolean = () => true,
): Promise<void> {
  await painted();
  if (!stillWanted()) return;
  await invoke('hide_fullscreen_panel', { panelType, flag });
  // The engine collects by need, and an idle page has none: the capture would stay in memory.
  gc?.();
}
