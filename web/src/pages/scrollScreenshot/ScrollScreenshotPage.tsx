import { useEffect } from 'react';
import { invoke, useAnnounce, useEvent } from '@/bridge';
import { RegionChooser, type RegionRules, RegionToolbar, useScreenStore } from '@/selection';
import { useEscape } from '@/ui/useEscape';
import {
  cancel,
  copyRegion,
  onRunStopped,
  openPanel,
  reset,
  resetAndQuit,
  saveRegion,
  showTip,
  startScrolling,
  useScrollPanelStore,
} from './panel';
import { RegionTip } from './RegionTip';
import { ScrollButtons } from './ScrollButtons';

const RULES: RegionRules = { minDrawn: 0, minResized: 200 };

/** Stays loaded in its hidden panel. It is transparent, so the region is chosen on the live screen. */
export function ScrollScreenshotPage() {
  const { page, phase } = useScrollPanelStore();
  const canDraw = useScreenStore((state) => state.canDraw);
  const isCapturing = phase === 'scrolling' || phase === 'grabbing';

  useEvent('scroll_screenshot_data', openPanel);
  useEvent('scroll_screen_clear', resetAndQuit);
  // The back end is hiding the panel itself.
  useEvent('scroll_screenshot_clear', reset);
  useEvent('scroll_screenshot_click_stop', onRunStopped);
  useEvent('show_scroll_tip', () => showTip('start'));
  useEvent('scroll_screenshot_error', () => showTip('error'));
  useEffect(() => {
    invoke('scroll_screenshot_panel_loaded_event');
  }, []);
  useAnnounce('scroll_screenshot_panel_loaded_event');
  useEscape(cancel);

  if (!page) return null;
  return (
    <RegionChooser
      id="scroll-screenshot-container"
      page={page}
      rules={RULES}
      locked={isCapturing}
      drawn={{ command: 'drawn_scroll_screenshot_event', event: 'scroll_screenshot_drawn' }}
      onContextMenu={canDraw && !isCapturing ? resetAndQuit : undefined}
    >
      <RegionTip />
      <RegionToolbar page={page} visible={!isCapturing} className="gap-1 dark:bg-[#282d32]">
        <ScrollButtons
          mode="start"
          onScroll={startScrolling}
          onDownload={saveRegion}
          onClose={resetAndQuit}
          onCopy={copyRegion}
        />
      </RegionToolbar>
    </RegionChooser>
  );
}
