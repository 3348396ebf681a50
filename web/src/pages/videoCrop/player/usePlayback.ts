import { type SyntheticEvent, useEffect, useRef, useState } from 'react';
import { reportFailure } from '@/ui/reportFailure';
import { useExportSettings, useVideoStore } from '../stores';
import { timeAt } from './trim';

function seekTo(video: HTMLVideoElement, percent: number) {
  video.currentTime = timeAt(percent, useVideoStore.getState().totalDuration);
  useVideoStore.setState({ percent });
}

/** Plays the trimmed part once; gives the function that interrupts it. */
function playTrimmed(video: HTMLVideoElement) {
  const { percent, trim } = useVideoStore.getState();
  if (percent >= trim.end) seekTo(video, trim.start);
  // Rejects when a pause comes first; a video that cannot be played reports its own error.
  video.play().catch(() => {});

  // The element's time updates are too rare for a smooth play head or an exact stop.
  let frame = requestAnimationFrame(function follow() {
    const { totalDuration, trim } = useVideoStore.getState();
    const percent = (video.currentTime / totalDuration) * 100;
    if (video.ended || percent >= trim.end) {
      video.pause();
      seekTo(video, trim.start);
      useVideoStore.setState({ playing: false });
    } else {
      useVideoStore.setState({ percent });
      frame = requestAnimationFrame(follow);
    }
  });

  return () => {
    cancelAnimationFrame(frame);
    video.pause();
  };
}

/** Keeps a video element and the stores in step. */
export function usePlayback() {
  const ref = useRef<HTMLVideoElement>(null);
  // Until another source loads: the engine may not play what ffmpeg took.
  const [unplayable, setUnplayable] = useState(false);
  const playing = useVideoStore((video) => video.playing);
  const speed = useExportSettings((settings) => settings.speed);

  useEffect(() => {
    if (playing && ref.current) return playTrimmed(ref.current);
  }, [playing]);

  useEffect(() => {
    // A new source starts at the default rate.
    if (ref.current) ref.current.playbackRate = ref.current.defaultPlaybackRate = speed;
  }, [speed]);

  function onLoadedMetadata({ currentTarget: video }: SyntheticEvent<HTMLVideoElement>) {
    setUnplayable(false);
    useVideoStore.setState({ totalDuration: Number((video.duration || 0).toFixed(2)) });
    seekTo(video, useVideoStore.getState().trim.start);
  }

  function onError({ currentTarget: video }: SyntheticEvent<HTMLVideoElement>) {
    reportFailure('视频加载失败')(video.error?.message);
    setUnplayable(true);
    useVideoStore.setState({ playing: false });
  }

  const seek = (percent: number) => ref.current && seekTo(ref.current, percent);
  return { videoProps: { ref, onLoadedMetadata, onError }, playing, seek, unplayable };
}
