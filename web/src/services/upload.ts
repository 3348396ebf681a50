import type OSS from 'ali-oss';
import { deployment } from './addresses';
import { getStsToken, hasService, type StsToken } from './api';
import { reportError } from './apiClient';

const REFRESH_INTERVAL_MS = 57_000;

const getFileExtension = (name: string) => /\.(\w+)$/.exec(name)?.[1] ?? '';

const dataUrlToBlob = async (dataUrl: string) => (await fetch(dataUrl)).blob();

const keysOf = ({ accessKeyId, accessKeySecret, securityToken }: StsToken) => ({
  accessKeyId,
  accessKeySecret,
  stsToken: securityToken,
});

/** Temporary credentials for one upload; null when there are none to be had. */
async function getOssCredentials(): Promise<(OSS.Options & { uploadPath: string }) | null> {
  const { bucketHost } = deployment();
  if (!hasService() || !bucketHost) return null;
  const token = await getStsToken().catch((error) => {
    console.error('获取 OSS 凭证失败:', error);
    return null;
  });
  return (
    token && {
      ...keysOf(token),
      bucket: token.bucket,
      region: token.regionId,
      // The deployment, not the answer, decides where the user's pictures go.
      endpoint: bucketHost,
      cname: true,
      secure: bucketHost.startsWith('https:'),
      refreshSTSToken: async () => keysOf((await getStsToken()) ?? token),
      refreshSTSTokenInterval: REFRESH_INTERVAL_MS,
      uploadPath: token.uploadPath,
    }
  );
}

export interface UploadedFile {
  fileName: string;
  /** The object's name in the storage. */
  filePath: string;
  /** The public address; none when there were no credentials to upload with. */
  url?: string;
}

/** Stores the file; without credentials it stores nothing, and answers no address. */
export async function uploadFile(file: File): Promise<UploadedFile> {
  const [credentials, { default: Storage }] = await Promise.all([
    getOssCredentials(),
    import('ali-oss'),
  ]);
  if (!credentials) return { fileName: '', filePath: '' };
  const objectName = `${credentials.uploadPath}.${getFileExtension(file.name)}`;
  const { name, url } = await new Storage(credentials).put(objectName, file, { mime: file.type });
  const { bucketHost, staticHost } = deployment();
  return {
    fileName: file.name ?? '',
    filePath: name ?? '',
    url: url.replace(bucketHost, staticHost || bucketHost),
  };
}

/** The public address of the stored file; fails when it could not be stored. */
export async function uploadedUrl(file: File): Promise<string> {
  const { url } = await uploadFile(file);
  if (!url) throw new Error('no upload credentials');
  return url;
}

/** Like `uploadedUrl`, and tells the user when it fails. */
export async function uploadImage(dataUrl: string): Promise<string> {
  try {
    const blob = await dataUrlToBlob(dataUrl);
    return await uploadedUrl(
      new File([blob], `image.${blob.type.split('/')[1]}`, { type: blob.type }),
    );
  } catch (error) {
    console.error('图片上传失败', error);
    throw reportError('图片上传失败');
  }
}
