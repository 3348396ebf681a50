import {
  appInfo,
  availableMonitors,
  freshFileUrl,
  invoke,
  joinPath,
  loadBlob,
  log,
} from '@/bridge';
import { type Feedback, submitFeedback } from '@/services/api';
import { uploadedUrl } from '@/services/upload';

const BYTE_ORDER_MARK = '\ufeff';

async function describeEnvironment(): Promise<string> {
  const { name, version, frameworkVersion, platform, osVersion, arch, locale } = appInfo();
  const environment = {
    appName: name,
    appVersion: version,
    frameworkVersion,
    os: { platform, version: osVersion, arch, locale },
    availableMonitors: await availableMonitors(),
  };
  return JSON.stringify(environment, null, 4);
}

async function uploadLog(name: string): Promise<string> {
  const text = await loadBlob(freshFileUrl(joinPath(appInfo().dirs.log, name)));
  return uploadedUrl(
    new File([BYTE_ORDER_MARK, text], `${Date.now()}.txt`, { type: 'text/plain' }),
  );
}

/** A report is worth sending without any one of its additions. */
const orNothing = (addition: Promise<string>, failure: string) =>
  addition.catch((error) => {
    console.error(failure, error);
    return '';
  });

/** Sends what the user wrote, with the logs and a description of the machine. */
export async function sendFeedback({
  type,
  content,
  mobile,
  urls,
}: Pick<Feedback, 'type' | 'content' | 'mobile' | 'urls'>) {
  // First, because it describes the hardware in the log that is about to be uploaded.
  await invoke('set_feedback_device_info');
  const [env, logUrl, memoryLogUrl] = await Promise.all([
    orNothing(describeEnvironment(), '[问题反馈]获取环境信息失败'),
    orNothing(uploadLog(`${appInfo().name}.log`), '[问题反馈]上传日志文件失败'),
    orNothing(uploadLog('memory_monitor.log'), '[问题反馈]上传内存日志文件失败'),
  ]);
  log.info('发送问题反馈');
  await submitFeedback({ type, content, logUrl, memoryLogUrl, mobile, urls, env });
}
