#include "shell/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWebEngineView>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "shell/page.h"
#include "shell/schemes.h"
#include "shell/translucency.h"
#include "shell/window_registry.h"

namespace korvo {
namespace {

// A window manager that refuses a move does not say so.
constexpr std::chrono::milliseconds kMoveTime{40};

Qt::WindowFlags flags_of(const WindowStyle& style) {
  Qt::WindowFlags flags = style.skip_taskbar ? Qt::Tool : Qt::Window;
  flags |= Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;
  flags.setFlag(Qt::WindowStaysOnTopHint, style.always_on_top);
  flags.setFlag(Qt::WindowDoesNotAcceptFocus, !style.takes_focus);
  return flags;
}

}  // namespace

class Window::View final : public QWebEngineView {
 public:
  View(Window& window, platform::Display& display)
      : translucency(*this, display), window_(window), display_(display) {
    setWindowFlags(flags_of(window.style_));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating, !window.style_.takes_focus);
    setContextMenuPolicy(Qt::NoContextMenu);
  }

  Translucency translucency;
  // Where a window that covers the desktop belongs.
  std::optional<QRect> cover;
  bool grabs_keyboard = false;

 private:
  // Some window managers centre a new window, or push it off a dock, whatever place it asks for.
  // Full screen is the last resort, because it also hides the desktop's bars from a recording.
  void moveEvent(QMoveEvent* event) override {
    QWebEngineView::moveEvent(event);
    if (!event->spontaneous() || !isVisible() || !cover || pos() == cover->topLeft()) return;
    if (std::exchange(put_back_, true)) return;
    setGeometry(*cover);
    QTimer::singleShot(kMoveTime, this, [this] {
      if (isVisible()) display_.span_desktop(winId());
    });
  }

  void hideEvent(QHideEvent* event) override {
    QWebEngineView::hideEvent(event);
    if (event->spontaneous()) return;
    put_back_ = false;
    if (isFullScreen()) setWindowState(Qt::WindowNoState);
  }

  // Alt+F4 and the window manager's close are the user's, like the page's own close button; the
  // close policy decides which windows only hide.
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (window_.close_requested_handler_) {
      window_.close_requested_handler_();
    } else {
      window_.close();
    }
  }

  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
      window_.emit("window_focus");
    } else if (event->type() == QEvent::ActivationChange && std::exchange(grabs_keyboard, false)) {
      // A grab outliving the focus would take the keys from every other window.
      windowHandle()->setKeyboardGrabEnabled(false);
    }
    QWebEngineView::changeEvent(event);
  }

  Window& window_;
  platform::Display& display_;
  bool put_back_ = false;
};

Window::Window(WindowRegistry& registry, WindowOptions options)
    : registry_(registry),
      label_(std::move(options.label)),
      route_(std::move(options.route)),
      host_(options.shares_renderer ? shared_page_host()
                                    : own_page_host(++registry.windows_built_)),
      loads_after_(std::move(options.loads_after)),
      minimized_by_its_page_(options.minimized_by_its_page),
      style_(options.style),
      scale_factor_(options.scale_factor),
      view_(std::make_unique<View>(*this, registry.display_)) {
  set_title(options.title);
  view_->setWindowRole(QString::fromStdString(label_).left(kMaxNameLength));
  set_bounds(options.bounds);
  reload();
}

Window::~Window() = default;

void Window::set_title(const std::string& title) {
  view_->setWindowTitle(QString::fromStdString(title));
}

void Window::show() {
  if (!is_visible()) view_->translucency.prepare(style_.covers_desktop);
  view_->show();
  // Hiding deactivates the widget at once, but Qt waits a moment before it believes that the native
  // window has lost the focus. Shown again within that time, the page would never get it back.
  if (QGuiApplication::focusWindow() == view_->windowHandle())
    QApplication::setActiveWindow(view_.get());
}

void Window::hide() {
  if (is_visible()) registry_.hidden_.note_hidden();
  view_->hide();
  view_->translucency.drop_backdrop();
}

bool Window::is_visible() const {
  return view_->isVisible();
}

void Window::focus() {
  if (!is_visible()) return;
  unminimize();
  // Qt's own request covers a window that is not mapped yet.
  view_->raise();
  view_->activateWindow();
  view_->setFocus();
  registry_.display_.activate(native_id());
}

void Window::minimize() {
  if (style_.minimizable) view_->showMinimized();
}

void Window::unminimize() {
  if (view_->isMinimized()) view_->setWindowState(view_->windowState() & ~Qt::WindowMinimized);
}

void Window::toggle_maximize() {
  if (style_.resizable) view_->isMaximized() ? view_->showNormal() : view_->showMaximized();
}

void Window::close() {
  registry_.request_close(*this);
}

PhysicalRect Window::bounds() const {
  const QRect bounds = view_->geometry();
  return {bounds.x(), bounds.y(), bounds.width(), bounds.height()};
}

void Window::set_bounds(PhysicalRect bounds) {
  const QRect target(std::clamp(bounds.x, -kMaxSide, 2 * kMaxSide - 1),
                     std::clamp(bounds.y, -kMaxSide, 2 * kMaxSide - 1),
                     std::clamp(bounds.width, 1, kMaxSide), std::clamp(bounds.height, 1, kMaxSide));
  // Equal limits are how a window tells the window manager that the user may not resize it.
  if (!style_.resizable) view_->setFixedSize(target.size());
  if (style_.covers_desktop) view_->cover = target;
  view_->setGeometry(target);
}

void Window::set_position(PhysicalPoint position) {
  set_bounds(PhysicalRect::at(position, bounds().size()));
}

void Window::set_size(PhysicalSize size) {
  set_bounds(PhysicalRect::at(bounds().origin(), size));
}

void Window::set_scale_factor(double scale_factor) {
  if (scale_factor != std::exchange(scale_factor_, scale_factor))
    page_->setZoomFactor(scale_factor);
}

void Window::start_dragging(WindowEdges dragged) {
  // The request comes by way of the page: after a quick click the button is up again by now,
  // and the window would stick to the pointer.
  if (!is_visible() || !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) return;
  Qt::Edges edges;
  edges.setFlag(Qt::TopEdge, dragged.top).setFlag(Qt::BottomEdge, dragged.bottom);
  edges.setFlag(Qt::LeftEdge, dragged.left).setFlag(Qt::RightEdge, dragged.right);
  QWindow& window = *view_->windowHandle();
  edges ? window.startSystemResize(edges) : window.startSystemMove();

  // The window manager keeps the release, so the page would take the button for held.
  const QPoint pointer = QCursor::pos();
  QMouseEvent release(QEvent::MouseButtonRelease, window.mapFromGlobal(pointer), pointer,
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &release);
}

void Window::keep_above(const Window& other) {
  view_->createWinId();
  view_->windowHandle()->setTransientParent(other.view_->windowHandle());
}

void Window::after_frames(int count, std::function<void()> then) {
  page_->after_frames(count, std::move(then));
}

void Window::set_ignore_cursor_events(bool ignore) {
  // Set on the widget, the flag would rebuild the window, with a flicker.
  view_->createWinId();
  view_->windowHandle()->setFlag(Qt::WindowTransparentForInput, ignore);
  if (ignore) view_->translucency.drop_backdrop();
}

bool Window::grab_keyboard(bool grab) {
  QWindow* native = view_->windowHandle();
  if (!native || (grab && !view_->isActiveWindow())) return false;
  // Also when the grab failed: letting go of nothing is harmless.
  view_->grabs_keyboard = grab;
  return native->setKeyboardGrabEnabled(grab);
}

void Window::cut_out(PhysicalRect hole) {
  view_->translucency.set_hole({hole.x, hole.y, hole.width, hole.height});
}

void Window::emit(const std::string& event) {
  emit(event, nullptr);
}

void Window::emit(const std::string& event, const Json& payload) {
  registry_.emit_to(label_, event, payload);
}

void Window::once(std::string event, Handler handler) {
  if (announced_.contains(event)) return handler(*this);
  once_handlers_.emplace(std::move(event), std::move(handler));
}

void Window::on_closed(std::function<void()> handler) {
  closed_handlers_.push_back(std::move(handler));
}

void Window::on_close_requested(std::function<void()> handler) {
  close_requested_handler_ = std::move(handler);
}

// A page that is merely reloaded after a crash often comes up without the bridge's script.
void Window::reload() {
  announced_.clear();
  if (page_) page_->deleteLater();
  page_ = new Page(registry_.profile_, registry_.commands_, registry_.tasks_,
                   {label_, minimized_by_its_page_}, view_.get());
  view_->setPage(page_);
  QObject::connect(
      page_, &QWebEnginePage::renderProcessTerminated, page_,
      [this](auto, int exit_code) { registry_.report_crash(*this, exit_code); },
      Qt::QueuedConnection);
  page_->on_stray = [this] { reload(); };
  page_->set_info(*registry_.page_info_);
  page_->setZoomFactor(scale_factor_);
  const auto load = [page = page_, url = page_url(host_, route_)] {
    if (page->url().isEmpty()) page->load(url);
  };
  const Window* first = registry_.find(loads_after_);
  if (!first || !first->page_->isLoading()) return load();
  QObject::connect(first->page_, &QWebEnginePage::loadFinished, page_, load);
  QObject::connect(first->page_, &QObject::destroyed, page_, load);
}

platform::WindowId Window::native_id() const {
  return view_->winId();
}

QWidget& Window::widget() const {
  return *view_;
}

}  // namespace korvo
