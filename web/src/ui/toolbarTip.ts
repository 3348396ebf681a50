/** The classes of a tooltip that belongs to a floating toolbar. */
export const TOOLBAR_TIP =
  'flex !min-h-7 items-center !rounded-md !bg-[#f7f7f7] !px-2 !py-1 text-xs !text-black dark:!bg-[#282d32] dark:!text-white';
