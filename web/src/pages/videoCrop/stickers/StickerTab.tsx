import { message } from 'antd';
import { useEffect, useState } from 'react';
import { hasService, listStickerCategories } from '@/services/api';
import { StickerGrid } from './StickerGrid';
import { GRID } from './tile';
import { UploadTile } from './UploadTile';

interface Category {
  id?: number;
  name?: string;
}

const FIRST_CATEGORY = 1;

const BUILT_IN_CATEGORIES: Category[] = ['热门', '夏日', '互动', '指示', '表情', '热梗'].map(
  (name, index) => ({ id: FIRST_CATEGORY + index, name }),
);

function StickerCatalogue() {
  const [categories, setCategories] = useState(BUILT_IN_CATEGORIES);
  const [activeId, setActiveId] = useState(FIRST_CATEGORY);

  useEffect(() => {
    listStickerCategories().then(
      (list) => setCategories(list ?? BUILT_IN_CATEGORIES),
      (error) => {
        console.error('获取分类失败:', error);
        message.error('获取分类失败，使用默认分类');
      },
    );
  }, []);

  return (
    <div className="flex h-full flex-col gap-3">
      <div className="flex flex-wrap gap-x-5 gap-y-2 px-4">
        {categories.map(({ id = 0, name }) => (
          <button
            key={`${id} ${name}`}
            type="button"
            className={`outline-none ${id === activeId ? 'font-medium text-[#1B77FF]' : ''}`}
            onClick={() => setActiveId(id)}
          >
            {name}
          </button>
        ))}
      </div>
      <StickerGrid key={activeId} categoryId={activeId}>
        {activeId === FIRST_CATEGORY && <UploadTile />}
      </StickerGrid>
    </div>
  );
}

export function StickerTab() {
  if (hasService()) return <StickerCatalogue />;
  return (
    <div className={`${GRID} px-4`}>
      <UploadTile />
    </div>
  );
}
