import { QRCode } from 'antd';
import { appInfo } from '@/bridge';
import { deployment } from '@/services/addresses';
import { WindowFrame } from '@/ui/WindowFrame';

export default function JoinCommunityPage() {
  return (
    <WindowFrame title="加入微信社群" className="flex flex-col items-center pt-4">
      <p className="font-medium leading-[22px]">微信扫码关注，回复【社群】加入</p>
      <p className="text-secondary text-xs leading-5">群内有专业运营人员服务支持</p>
      <QRCode
        className="mt-4"
        type="svg"
        size={200}
        color="#000"
        bgColor="#fff"
        value={deployment().productSiteUrl || appInfo().name}
      />
    </WindowFrame>
  );
}
