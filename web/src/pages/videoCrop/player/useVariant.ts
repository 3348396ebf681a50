import { message } from 'antd';
import { useEffect, useRef, useState } from 'react';
import { logFailure } from '@/bridge';
import { useExportSettings, useVideoStore } from '../stores';
import { coverUrls, variantUrl } from './variants';

/** The video and the cover strip of the chosen play order. */
export function useVariant() {
  const outputPath = useVideoStore((video) => video.outputPath);
  const playOrder = useExportSettings((settings) => settings.playOrder);
  const [source, setSource] = useState<string>();
  const [covers, setCovers] = useState<string[]>([]);
  const shownOrder = useRef(playOrder);

  useEffect(() => {
    let wanted = true;
    const setLoading = (loading: boolean) => wanted && useExportSettings.setState({ loading });

    async function show(url: string) {
      if (!wanted) return;
      shownOrder.current = playOrder;
      setSource(url);
      const urls = await coverUrls(outputPath, playOrder).catch(logFailure('读取封面图失败:'));
      if (wanted && urls?.length) setCovers(urls);
    }

    function goBack(error: unknown) {
      console.error('切换播放顺序失败:', error);
      if (!wanted) return;
      message.error(`切换播放顺序失败: ${error}`);
      useExportSettings.setState({ playOrder: shownOrder.current });
    }

    useVideoStore.setState({ playing: false });
    variantUrl(outputPath, playOrder, () => setLoading(true))
      .then(show, goBack)
      .finally(() => setLoading(false));
    return () => {
      wanted = false;
    };
  }, [outputPath, playOrder]);

  return { source, covers };
}
