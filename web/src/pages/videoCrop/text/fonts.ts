import { dataPath, fileUrl, fs, logFailure } from '@/bridge';
import { staticUrl } from '@/services/addresses';
import { hasService, listFonts } from '@/services/api';
import { reportFailure } from '@/ui/reportFailure';
import { findAsset, keepAsset } from '../assetCache';

export interface FontDescriptor {
  name: string;
  weights?: string[];
  path?: string;
  /** "Multiple" for a font with a file per weight, named from `value` and `suffix`. */
  weightType?: string;
  value?: string;
  suffix?: string;
  style?: string;
}

const WEIGHT_NUMBERS: Record<string, number> = {
  Thin: 100,
  ExtraLight: 200,
  Light: 300,
  Medium: 500,
  SemiBold: 600,
  Bold: 700,
  ExtraBold: 800,
  Heavy: 900,
  Black: 900,
};

export const weightNumber = (weight: string) => WEIGHT_NUMBERS[weight] ?? 400;

export function defaultWeight(font?: FontDescriptor): string {
  const weights = font?.weights ?? [];
  return weights.includes('Regular') ? 'Regular' : (weights[0] ?? 'Regular');
}

async function requestFonts(): Promise<FontDescriptor[]> {
  if (!hasService()) return [];
  try {
    const records = (await listFonts()) ?? [];
    return records.map(({ fontJson }) => JSON.parse(fontJson || '{}')).filter(({ name }) => name);
  } catch (error) {
    reportFailure('获取字体列表失败')(error);
    return [];
  }
}

let catalogue: Promise<FontDescriptor[]> | undefined;

/** The service's fonts, asked for once; none when it cannot be reached. */
export function fontCatalogue(): Promise<FontDescriptor[]> {
  catalogue ??= requestFonts();
  return catalogue;
}

function offeredWeight({ name, weights = [] }: FontDescriptor, weight: string): string {
  if (weights.includes(weight)) return weight;
  console.warn(`字体 ${name} 不支持字重 ${weight}，将使用默认字重`);
  return weights[0] ?? weight;
}

async function download(path: string): Promise<Blob> {
  const url = staticUrl(`/fonts/ttf/${path}`);
  const response = url ? await fetch(url) : null;
  if (!response?.ok) throw new Error(`下载字体文件失败: ${path}`);
  return response.blob();
}

/** A face that the engine has read: bytes it cannot read as a font fail here. */
async function readFace(font: FontDescriptor, weight: string, source: string | ArrayBuffer) {
  return new FontFace(font.name, source, {
    weight: String(weightNumber(weight)),
    style: font.style || 'normal',
    display: 'swap',
  }).load();
}

/**
 * From the cache, or else downloaded and kept for next time. A cached file that is no font is
 * dropped and fetched anew, and a download is kept only once it has been read as a font.
 */
async function addFontFace(font: FontDescriptor, weight: string) {
  const path =
    font.weightType === 'Multiple' ? `${font.value}-${weight}.${font.suffix}` : font.path;
  if (!path) throw new Error('无效的字体文件路径');
  await fs
    .mkdir(dataPath('Assets', 'ttf'), { recursive: true })
    .catch(logFailure('创建字体目录失败:'));
  const cached = await findAsset('ttf', path);
  if (cached) {
    const face = await readFace(font, weight, `url("${fileUrl(cached)}")`).catch((error) => {
      console.error(`缓存的字体文件已损坏: ${path}`, error);
      return null;
    });
    if (face) return void document.fonts.add(face);
    await fs.remove(cached).catch(logFailure('删除损坏的字体文件失败:'));
  }
  const content = await download(path);
  const face = await readFace(font, weight, await content.arrayBuffer());
  await keepAsset('ttf', path, content).catch(logFailure('保存字体文件失败:'));
  document.fonts.add(face);
}

const loadedFaces = new Map<string, Promise<void>>();

/** Makes one of the service's fonts usable. Any other family is left to the system. */
export async function loadFont(family: string, wantedWeight: string) {
  const font = (await fontCatalogue()).find(({ name }) => name === family);
  if (!font) return;
  const weight = offeredWeight(font, wantedWeight);
  const key = `${family}/${weight}`;
  const loading = loadedFaces.get(key) ?? addFontFace(font, weight);
  loadedFaces.set(key, loading);
  await loading.catch((error) => {
    loadedFaces.delete(key);
    reportFailure(`字体 ${family} 加载失败`)(error);
  });
}
