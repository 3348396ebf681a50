import { message } from 'antd';

/** A rejection handler that shows `text` to the user and logs the reason after it. */
export const reportFailure = (text: string) => (error: unknown) => {
  console.error(`${text}:`, error);
  message.error(text);
};
