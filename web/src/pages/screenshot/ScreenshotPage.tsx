import { useEffect } from 'react';
import { emitTo, invoke, useAnnounce, useEvent } from '@/bridge';
import { useActionRequests } from '@/editor';
import { snapWindows, useWindowPositionStore } from '@/selection';
import { runAction } from './actions';
import { CapturePanel } from './CapturePanel';
import { clearCapture, showCapture, useBgImageStore } from './capture';
import { useColourMode } from './colour/useColourMode';
import { useScreenshotKeys } from './useScreenshotKeys';

/** Stays loaded in its hidden panel, and is empty until a capture arrives. */
export function ScreenshotPage() {
  const capture = useBgImageStore((state) => state.capture);
  const colourMode = useColourMode();

  useEvent('screenshot_data', showCapture);
  useEvent('screenshot_clear', clearCapture);
  useEvent('screenshot_window_positions', (positions) =>
    useWindowPositionStore
      .getState()
      .setDefaultWindowPositions(snapWindows(positions, window.devicePixelRatio)),
  );
  useEvent('home_loaded', () => emitTo('main', 'screenshot_frontend_loaded'));
  useEffect(() => {
    emitTo('main', 'screenshot_frontend_loaded');
    invoke('screenshot_panel_loaded_event');
  }, []);
  useAnnounce('screenshot_panel_loaded_event');

  useActionRequests(runAction);
  useScreenshotKeys();

  return (
    capture && <CapturePanel key={capture.pixelsUrl} capture={capture} colourMode={colourMode} />
  );
}
