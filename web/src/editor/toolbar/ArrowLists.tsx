import { IconFont, type IconId } from '@/ui/IconFont';
import { changeSettings } from '../edits';
import { agreesWith, type ToolSettings } from '../model/settings';
import { useToolSettingStore } from '../stores';
import { CompactSelect } from './CompactSelect';

interface Sample {
  name: string;
  icon: IconId;
  sets: Partial<ToolSettings>;
}

const HEADS: Sample[] = [
  {
    name: '三角箭头',
    icon: 'icon-a-Arrowstyle1',
    sets: { startArrow: null, endArrow: 'triangle' },
  },
  {
    name: '双三角箭头',
    icon: 'icon-a-Arrowstyle2',
    sets: { startArrow: 'triangle', endArrow: 'triangle' },
  },
  { name: '燕尾箭头', icon: 'icon-a-Arrowstyle7', sets: { startArrow: null, endArrow: 'arrow' } },
  { name: '线形箭头', icon: 'icon-a-Arrowstyle8', sets: { startArrow: null, endArrow: 'angle' } },
  {
    name: '双线形箭头',
    icon: 'icon-a-Arrowstyle6',
    sets: { startArrow: 'angle', endArrow: 'angle' },
  },
  { name: '标尺', icon: 'icon-a-Arrowstyle5', sets: { startArrow: 'mark', endArrow: 'mark' } },
];

const DASHES: Sample[] = [
  { name: '实线', icon: 'icon-a-Linestyle1', sets: { arrowDashPattern: [] } },
  { name: '长虚线', icon: 'icon-a-Linestyle2', sets: { arrowDashPattern: [10, 5, 10, 5] } },
  { name: '短虚线', icon: 'icon-a-Linestyle3', sets: { arrowDashPattern: [5, 5] } },
  { name: '点划线', icon: 'icon-a-Linestyle4', sets: { arrowDashPattern: [10, 5, 5, 5] } },
  {
    name: '多点划线',
    icon: 'icon-a-Linestyle5',
    sets: { arrowDashPattern: [5, 5, 5, 5, 10, 5, 5, 5, 5, 5] },
  },
];

function SampleList({ label, samples }: { label: string; samples: Sample[] }) {
  const chosen = useToolSettingStore((settings) =>
    samples.find(({ sets }) => agreesWith(settings, sets)),
  );
  return (
    <CompactSelect
      aria-label={label}
      width={72}
      value={chosen?.name}
      options={samples.map(({ name, icon }) => ({
        value: name,
        title: name,
        label: <IconFont type={icon} width={34} height={12} className="-mr-2 -mt-0.5" />,
      }))}
      onSelect={(picked) => changeSettings(samples.find(({ name }) => name === picked)?.sets ?? {})}
    />
  );
}

export function ArrowLists() {
  return (
    <div className="flex gap-2">
      <SampleList label="箭头样式" samples={HEADS} />
      <SampleList label="线条样式" samples={DASHES} />
    </div>
  );
}
