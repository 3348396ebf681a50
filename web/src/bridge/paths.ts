import type { Size } from './records';
import { appInfo } from './shell';

const DISK_ORIGIN = 'korvo-file://localhost';

export const joinPath = (...parts: string[]) => parts.join('/').replace(/\/{2,}/g, '/');
export const baseName = (path: string) => path.slice(path.lastIndexOf('/') + 1);
export const dirName = (path: string) => path.replace(/\/?[^/]*$/, '') || '/';
export const fileStem = (path: string) => baseName(path).replace(/\.[^.]*$/, '');

export const dataPath = (...parts: string[]) => joinPath(appInfo().dirs.data, ...parts);

/** The address under which an element can show a file of the disk. */
export const fileUrl = (path: string) =>
  DISK_ORIGIN + path.split('/').map(encodeURIComponent).join('/');

/** Like `fileUrl`, but past the engine's cache: for a file that may have been rewritten. */
export const freshFileUrl = (path: string) => `${fileUrl(path)}?t=${Date.now()}`;

/**
 * A `fileUrl` of a picture, which the back end shrinks to within `bound` (device pixels) where it
 * is larger: the page then never decodes more of it than it shows.
 */
export const fittedFileUrl = (url: string, { width, height }: Size) =>
  `${url}${url.includes('?') ? '&' : '?'}fit=${Math.ceil(width)}x${Math.ceil(height)}`;

export const pathOfFileUrl = (url: string) =>
  decodeURIComponent(url.slice(DISK_ORIGIN.length).replace(/\?.*$/, ''));

/** The address of bytes that the back end published from memory. */
export const memoryUrl = (name: string) => `korvo-file://memory/${encodeURIComponent(name)}`;
