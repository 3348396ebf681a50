#include "platform/appearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSettings>
#include <QStandardPaths>
#include <utility>

namespace korvo::platform {
namespace {

constexpr char kPortal[] = "org.freedesktop.portal.Desktop";
constexpr char kPortalPath[] = "/org/freedesktop/portal/desktop";
constexpr char kPortalSettings[] = "org.freedesktop.portal.Settings";
constexpr char kGroup[] = "org.freedesktop.appearance";
constexpr char kKey[] = "color-scheme";

enum ColorScheme { kNoPreference, kDark, kLight };

bool gtk_prefers_dark(const QString& settings_file) {
  const auto is_dark = [](const QString& theme) {
    return theme.contains("dark", Qt::CaseInsensitive);
  };
  if (qEnvironmentVariableIsSet("GTK_THEME")) return is_dark(qEnvironmentVariable("GTK_THEME"));
  const QSettings settings(settings_file, QSettings::IniFormat);
  return settings.value("Settings/gtk-application-prefer-dark-theme").toBool() ||
         is_dark(settings.value("Settings/gtk-theme-name").toString());
}

// The desktop portal has the word; desktops without one still keep GTK's settings file.
class DesktopAppearance final : public QObject, public Appearance {
  Q_OBJECT

 public:
  explicit DesktopAppearance(std::function<void()> on_change) : on_change_(std::move(on_change)) {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &DesktopAppearance::update);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &DesktopAppearance::update);
    dark_ = read();

    // Not waited for: the portal can take seconds to start.
    auto bus = QDBusConnection::sessionBus();
    auto question = QDBusMessage::createMethodCall(kPortal, kPortalPath, kPortalSettings, "Read");
    auto* call = new QDBusPendingCallWatcher(bus.asyncCall(question << kGroup << kKey), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
      call->deleteLater();
      const QDBusPendingReply<QDBusVariant> answer = *call;
      if (answer.isValid()) take_scheme(answer.value());
    });
    // The slot is found by the names of its types, which are known only once registered: until
    // something else has, the connection would fail.
    qRegisterMetaType<QDBusVariant>();
    bus.connect(kPortal, kPortalPath, kPortalSettings, "SettingChanged", {kGroup, kKey}, {}, this,
                SLOT(take_setting(QString, QString, QDBusVariant)));
  }

  bool prefers_dark() const override { return dark_; }

 private Q_SLOTS:
  void take_setting(const QString&, const QString&, const QDBusVariant& value) {
    take_scheme(value);
  }

 private:
  void take_scheme(const QDBusVariant& wrapped) {
    // Read answers with the value in a variant of its own, the signal without.
    QVariant value = wrapped.variant();
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
      value = value.value<QDBusVariant>().variant();
    portal_scheme_ = value.toInt();
    update();
  }

  bool read() {
    // A file that is replaced by renaming drops out of the watch, and one whose folder is not there
    // yet is seen coming from the nearest folder that is.
    if (QFileInfo::exists(gtk_settings_)) watcher_.addPath(gtk_settings_);
    QString folder = QFileInfo(gtk_settings_).path();
    while (!QFileInfo::exists(folder) && folder != QDir::rootPath())
      folder = QFileInfo(folder).path();
    watcher_.addPath(folder);
    return portal_scheme_ == kNoPreference ? gtk_prefers_dark(gtk_settings_)
                                           : portal_scheme_ == kDark;
  }

  void update() {
    if (const bool dark = read(); dark != std::exchange(dark_, dark)) on_change_();
  }

  std::function<void()> on_change_;
  const QString gtk_settings_ =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
      "/gtk-3.0/settings.ini";
  QFileSystemWatcher watcher_;
  int portal_scheme_ = kNoPreference;
  bool dark_ = false;
};

}  // namespace

std::unique_ptr<Appearance> make_appearance(std::function<void()> on_change) {
  return std::make_unique<DesktopAppearance>(std::move(on_change));
}

}  // namespace korvo::platform

#include "appearance.moc"
