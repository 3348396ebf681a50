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

/** Stores the file and answers its public address. */
export async function uploadFile(file: File): Promise<string> {
  const [credentials, { default: Storage }] = await Promise.all([
    getOssCredentials(),
    import('ali-oss'),
  ]);
  if (!credentials) throw new Error('no upload credentials');
  const name = `${credentials.uploadPath}.${getFileExtension(file.name)}`;
  const { url } = await new Storage(credentials).put(name, file, { mime: file.type });
  const { bucketHost, staticHost } = deployment();
  return url.replace(bucketHost, staticHost || bucketHost);
}

/** Like `uploadFile`, and tells the user when it fails. */
export async function uploadImage(dataUrl: string): Promise<string> {
  try {
    const blob = await dataUrlToBlob(dataUrl);
    return await uploadFile(
      new File([blob], `image.${blob.type.split('/')[1]}`, { type: blob.type }),
    );
  } catch (error) {
    console.error('图片上传失败', error);
    throw reportError('图片上传失败');
  }
}
