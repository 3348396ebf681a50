import type { Size } from './records';
import { shell } from './shell';

export interface DirEntry {
  name: string;
  isDirectory: boolean;
  isFile: boolean;
}

function base64Of(content: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result).replace(/^.*,/, ''));
    reader.onerror = () => reject(reader.error);
    reader.readAsDataURL(content);
  });
}

/** Files by absolute path, inside the application's folders and the user's save folders. */
export const fs = {
  exists: (path: string) => shell().invoke<boolean>('fs.exists', { path }),
  mkdir: (path: string, { recursive = false } = {}) =>
    shell().invoke('fs.mkdir', { path, recursive }),
  readDir: (path: string) => shell().invoke<DirEntry[]>('fs.read_dir', { path }),
  /** A picture's size in its own pixels, upright, read from its header alone. */
  pictureSize: (path: string) => shell().invoke<Size>('fs.picture_size', { path }),
  remove: (path: string, { recursive = false } = {}) =>
    shell().invoke('fs.remove', { path, recursive }),
  writeBlob: async (path: string, content: Blob) =>
    shell().invoke('fs.write_file', { path, data: await base64Of(content) }),
};

/** Loads a `fileUrl` or a `memoryUrl`; the engine's `fetch` refuses custom schemes. */
function load<Body>(url: string, as: XMLHttpRequestResponseType): Promise<Body> {
  return new Promise((resolve, reject) => {
    const request = new XMLHttpRequest();
    request.open('GET', url);
    request.responseType = as;
    request.onload = () => resolve(request.response);
    request.onerror = () => reject(new Error(`cannot load ${url}`));
    request.send();
  });
}

export const loadBlob = (url: string) => load<Blob>(url, 'blob');
export const loadBytes = (url: string) => load<ArrayBuffer>(url, 'arraybuffer');

/** The address of a PNG that a command answered as base64 text, which is empty when it failed. */
export function pngDataUrl(base64: string): string {
  if (!base64) throw new Error('the back end answered no picture');
  return `data:image/png;base64,${base64}`;
}
