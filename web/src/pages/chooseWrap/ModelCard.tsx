import { useState } from 'react';
import { memoryUrl } from '@/bridge';
import { staticUrl } from '@/services/addresses';
import { previewFile, type WrapModel } from './models';

interface Props {
  model: WrapModel;
  onChoose: () => void;
}

/** Shows the static host's preview, or the one the back end drew when the host has none. */
export function ModelCard({ model, onChoose }: Props) {
  const file = previewFile(model);
  const [preview, setPreview] = useState(staticUrl(`/wrappers/${file}`) ?? memoryUrl(file));
  return (
    <li className="h-[220px]">
      <button
        type="button"
        aria-label={model.name}
        className="flex h-[180px] w-full cursor-pointer items-center justify-center rounded-lg border-2 border-transparent border-solid bg-white outline-none transition-colors hover:border-[#1b77ff] focus-visible:border-[#1b77ff]"
        onClick={onChoose}
      >
        <img
          src={preview}
          alt={model.name}
          draggable={false}
          className="max-h-[137.76px] max-w-[232.32px]"
          onError={() => setPreview(memoryUrl(file))}
        />
      </button>
      <div className="text-center font-medium text-base leading-10">{model.name}</div>
    </li>
  );
}
