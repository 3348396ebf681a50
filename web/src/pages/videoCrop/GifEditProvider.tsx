import { createContext, type ReactNode, useContext, useState } from 'react';
import { type StoreApi, useStore } from 'zustand';
import { measureImage } from './board/elementImage';
import { createGifEdit, type GifEdit } from './gifEdit';
import { renderSize } from './player/renderSize';
import { useVideoStore } from './stores';
import { TextImageRenderer } from './text/TextImageRenderer';

const GifEditContext = createContext<StoreApi<GifEdit> | null>(null);

export function GifEditProvider({ children }: { children: ReactNode }) {
  const [store] = useState(() =>
    createGifEdit({
      boardSize: () => renderSize(useVideoStore.getState()),
      measureImage,
      renderText: async (config) =>
        URL.createObjectURL(await new TextImageRenderer().generateTextImage(config)),
    }),
  );
  return <GifEditContext.Provider value={store}>{children}</GifEditContext.Provider>;
}

export function useGifEdit(): GifEdit {
  const store = useContext(GifEditContext);
  if (!store) throw new Error('useGifEdit必须在GifEditProvider内部使用');
  return useStore(store);
}
