import { create } from 'zustand';
import type { PlayOrder } from '@/bridge';
import { type Trim, WHOLE_VIDEO } from './player/trim';

interface VideoState {
  /** The recording's working folder. */
  outputPath: string;
  format: string;
  /** In video pixels. */
  width: number;
  height: number;
  /** Of the file being played, in seconds; 0 until it has loaded. */
  totalDuration: number;
  playing: boolean;
  /** The play position. */
  percent: number;
  trim: Trim;
  /** The trim has left out a part of the video at some time. */
  cropAdjusted: boolean;
}

export const useVideoStore = create<VideoState>(() => ({
  outputPath: '',
  format: 'mp4',
  width: 0,
  height: 0,
  totalDuration: 0,
  playing: false,
  percent: 0,
  trim: WHOLE_VIDEO,
  cropAdjusted: false,
}));

interface ExportSettings {
  /** The file of a play order is being made. */
  loading: boolean;
  /** The output's longer side. */
  resolution: string;
  playOrder: PlayOrder;
  speed: number;
  loopCount: number;
  isInfiniteLoop: boolean;
}

export const useExportSettings = create<ExportSettings>(() => ({
  loading: false,
  resolution: '320',
  playOrder: 'normal',
  speed: 1,
  loopCount: 1,
  isInfiniteLoop: true,
}));
