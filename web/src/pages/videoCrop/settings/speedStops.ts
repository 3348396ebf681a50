export const MAIN_SPEEDS = [0.1, 1, 2, 3, 4, 5];

const STEPS_BETWEEN = 10;

/** Ten even steps lead from each main speed to the next, so the labels are evenly spaced. */
export const SPEED_STOPS = MAIN_SPEEDS.flatMap((speed, index) => {
  const next = MAIN_SPEEDS[index + 1];
  if (next === undefined) return [speed];
  return Array.from({ length: STEPS_BETWEEN }, (_, step) =>
    Number((speed + ((next - speed) / STEPS_BETWEEN) * step).toFixed(1)),
  );
});

const LAST_STOP = SPEED_STOPS.length - 1;

export function stopPercent(index: number): number {
  return (index / LAST_STOP) * 100;
}

export function speedAt(percent: number): number {
  return SPEED_STOPS[Math.round((percent / 100) * LAST_STOP)] ?? 1;
}

export function speedPercent(speed: number): number {
  return stopPercent(SPEED_STOPS.indexOf(speed));
}
