import type { SVGProps } from 'react';

// Glyphs that no icon set has.

type Props = SVGProps<SVGSVGElement>;

/** The product mark: a capture frame around a spark. */
export function KorvoMark(props: Props) {
  return (
    <svg viewBox="0 0 24 24" fill="currentColor" aria-hidden="true" {...props}>
      <path
        d="M2.5 8.5v-2a4 4 0 0 1 4-4h2m7 0h2a4 4 0 0 1 4 4v2m0 7v2a4 4 0 0 1-4 4h-2m-7 0h-2a4 4 0 0 1-4-4v-2"
        fill="none"
        stroke="currentColor"
        strokeWidth="2.4"
        strokeLinecap="round"
      />
      <path d="M12 6c.6 3.7 2.3 5.4 6 6-3.7.6-5.4 2.3-6 6-.6-3.7-2.3-5.4-6-6 3.7-.6 5.4-2.3 6-6z" />
    </svg>
  );
}

export function AiProviderLogo(props: Props) {
  return (
    <svg viewBox="0 0 94 20" fill="currentColor" aria-hidden="true" {...props}>
      <path d="M3 4h4.2l3.8 8.2L12.6 9H17l-4.5 8h-3z" fill="#1B77FF" />
      <circle cx="17" cy="5" r="2.2" fill="#22C3E6" />
      <text x="24" y="15" fontSize="14" fontWeight="700" textLength="66" stroke="none">
        VelmarAI
      </text>
    </svg>
  );
}

export function Mosaic(props: Props) {
  return (
    <svg viewBox="0 0 24 24" fill="currentColor" aria-hidden="true" {...props}>
      <rect x="3" y="3" width="18" height="18" rx="2" fill="none" stroke="currentColor" />
      <path d="M3 9h6v6H3zM9 3h6v6H9zm6 6h6v6h-6zm-6 6h6v6H9z" />
    </svg>
  );
}

export function NumberedMarker(props: Props) {
  return (
    <svg viewBox="0 0 24 24" fill="none" stroke="currentColor" aria-hidden="true" {...props}>
      <circle cx="12" cy="12" r="9.5" />
      <path d="m9.8 9.3 2.7-1.8v9" strokeLinecap="round" strokeLinejoin="round" />
    </svg>
  );
}

/** A wide sample of a line: `outline` is stroked, `solid` is filled. */
function lineSample(outline: string, { solid = '', dashes = '' } = {}) {
  return (props: Props) => (
    <svg viewBox="0 0 40 12" aria-hidden="true" {...props}>
      <path d={outline} fill="none" stroke="currentColor" strokeDasharray={dashes} />
      <path d={solid} fill="currentColor" />
    </svg>
  );
}

export const dashSample = (dashes: string) => lineSample('M1 6h38', { dashes });

export const arrowSamples = {
  triangle: lineSample('M1 6h31', { solid: 'm39 6-8-4.5v9z' }),
  doubleTriangle: lineSample('M8 6h24', {
    solid: 'm39 6-8-4.5v9zM1 6l8-4.5v9z',
  }),
  arrow: lineSample('M1 6h33', { solid: 'm39 6-9-4.5L33 6l-3 4.5z' }),
  angle: lineSample('M1 6h37m-6-4 6 4-6 4'),
  doubleAngle: lineSample('M2 6h36m-6-4 6 4-6 4M8 2 2 6l6 4'),
  doubleMark: lineSample('M2 6h36M2 1.5v9m36-9v9'),
};
