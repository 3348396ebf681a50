import { useEffect } from 'react';
import { invoke, type Size, useAnnounce, useEvent } from '@/bridge';
import { RegionChooser, snapWindows, useWindowPositionStore } from '@/selection';
import { useEscape } from '@/ui/useEscape';
import { Countdown } from './Countdown';
import {
  cancelRecording,
  clearPanel,
  confirmRecording,
  openPanel,
  requestFocus,
  resetAndQuit,
  useRecordingPanelStore,
} from './panel';
import { RecordingToolbar } from './RecordingToolbar';
import { ASPECT_RATIOS, useRecordingSettingStore } from './settings';
import { MIN_SIDE } from './sizing';

/** Stays loaded in its hidden panel, and is empty until a recording is asked for. */
export function RecordingPage() {
  const page = useRecordingPanelStore((state) => state.page);

  useEvent('screen_recording_data', openPanel);
  useEvent('screen_recording_clear', clearPanel);
  useEvent('screen_recording_window_positions', (positions) =>
    useWindowPositionStore
      .getState()
      .setDefaultWindowPositions(snapWindows(positions, window.devicePixelRatio)),
  );
  useEffect(() => {
    invoke('screen_recording_panel_loaded_event');
  }, []);
  useAnnounce('screen_recording_panel_loaded_event');

  return page && <RecordingPanel page={page} />;
}

function RecordingPanel({ page }: { page: Size }) {
  const phase = useRecordingPanelStore((state) => state.phase);
  const aspectRatio = useRecordingSettingStore((state) => ASPECT_RATIOS[state.proportion]);
  const isChoosing = phase === 'choosing';
  const quit = () => isChoosing && resetAndQuit();

  useEffect(requestFocus, []);
  useEscape(quit);

  return (
    <RegionChooser
      id="screenshots-recording-container"
      page={page}
      rules={{ minDrawn: MIN_SIDE, minResized: MIN_SIDE, aspectRatio }}
      locked={!isChoosing}
      drawn={{ command: 'drawn_screen_recording_event', event: 'screen_recording_drawn' }}
      onPointerRest={requestFocus}
      onContextMenu={quit}
    >
      {isChoosing && <RecordingToolbar page={page} />}
      {phase === 'countdown' && (
        <Countdown page={page} onEnd={confirmRecording} onCancel={cancelRecording} />
      )}
    </RegionChooser>
  );
}
