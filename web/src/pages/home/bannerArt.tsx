// The pictures of the banner's panels, 96 by 80, drawn in the panel's accent colour.

const PAPER = 'fill-white dark:fill-[#3d3d47]';
const SPARK = 'M0-10C1-4 4-1 10 0 4 1 1 4 0 10-1 4-4 1-10 0-4-1-1-4 0-10z';

const desktopWindow = (
  <>
    <rect x="16" y="16" width="64" height="46" rx="6" className={PAPER} />
    <path d="M16 26v-4a6 6 0 0 1 6-6h52a6 6 0 0 1 6 6v4z" opacity=".25" />
    {[23, 29, 35].map((x) => (
      <circle key={x} cx={x} cy="21" r="1.6" />
    ))}
  </>
);

export const screenshotArt = (
  <>
    {desktopWindow}
    <path d="m36 62 13-17 9 10 6-6 11 13z" opacity=".55" />
    <circle cx="67" cy="41" r="3.5" opacity=".55" />
    <path
      d="M31 33h54v34H31z"
      fillOpacity=".08"
      stroke="currentColor"
      strokeWidth="1.5"
      strokeDasharray="4 2.5"
    />
    {[31, 85].flatMap((x) =>
      [33, 67].map((y) => <circle key={`${x},${y}`} cx={x} cy={y} r="2.8" />),
    )}
  </>
);

export const recordingArt = (
  <>
    {desktopWindow}
    <path
      d="M40 36v16l14-8z"
      stroke="currentColor"
      strokeWidth="3"
      strokeLinejoin="round"
      opacity=".55"
    />
    <circle cx="76" cy="57" r="12" />
    <circle cx="76" cy="57" r="7" fill="none" stroke="#fff" strokeWidth="1.5" />
    <circle cx="76" cy="57" r="4" fill="#fff" />
  </>
);

export const editingArt = (
  <>
    <rect x="25" y="12" width="52" height="32" rx="6" className={PAPER} />
    <path d="M47 22v12l10-6z" stroke="currentColor" strokeWidth="2.5" strokeLinejoin="round" />
    {[16, 30, 44, 58, 72].map((x) => (
      <rect key={x} x={x} y="52" width="13" height="13" rx="2" opacity=".35" />
    ))}
    <rect
      x="28.5"
      y="50"
      width="44"
      height="17"
      rx="3"
      fill="none"
      stroke="currentColor"
      strokeWidth="2"
    />
    <path d="M27 54v9m47-9v9" stroke="currentColor" strokeWidth="4" strokeLinecap="round" />
  </>
);

export const assistantArt = (
  <>
    <path
      d="M25 18h42a7 7 0 0 1 7 7v27a7 7 0 0 1-7 7H39l-10 8v-8h-4a7 7 0 0 1-7-7V25a7 7 0 0 1 7-7z"
      className={PAPER}
    />
    <path
      d="M28 30h28M28 39h35M28 48h20"
      stroke="currentColor"
      strokeWidth="3.5"
      strokeLinecap="round"
      opacity=".45"
    />
    <path d={SPARK} transform="translate(74 22) scale(1.3)" />
    <path d={SPARK} transform="translate(84 40) scale(.55)" opacity=".6" />
  </>
);
