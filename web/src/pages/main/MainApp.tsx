import { lazy, Suspense } from 'react';
import { BrowserRouter, Route, Routes } from 'react-router-dom';
import { ROUTES } from './routes';

const pages = ROUTES.map(({ path, load, bare }) => {
  async function loadThemed() {
    const [{ default: Page }, { ThemeProvider }] = await Promise.all([
      load(),
      import('@/ui/ThemeProvider'),
    ]);
    return {
      default: () => (
        <ThemeProvider>
          <Page />
        </ThemeProvider>
      ),
    };
  }
  return { path, Page: lazy(bare ? load : loadThemed) };
});

export function MainApp() {
  return (
    <BrowserRouter>
      <Suspense>
        <Routes>
          {pages.map(({ path, Page }) => (
            <Route key={path} path={path} Component={Page} />
          ))}
        </Routes>
      </Suspense>
    </BrowserRouter>
  );
}
