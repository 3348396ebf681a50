#include "app/device.h"

#include <QMessageAuthenticationCode>
#include <QSysInfo>
#include <QUuid>

#include <nlohmann/json.hpp>

#include "base/identity.h"
#include "base/log.h"

namespace korvo {
namespace {

// The machine's own id is shared by all its programs and must not leave it.
std::string keyed_hash(const QByteArray& machine_id) {
  return QMessageAuthenticationCode::hash(machine_id, kIdentifier, QCryptographicHash::Sha256)
      .toHex()
      .toStdString();
}

std::string device_id(const Store& store) {
  const QByteArray machine_id = QSysInfo::machineUniqueId();
  if (!machine_id.isEmpty()) return keyed_hash(machine_id);
  // A container may have none.
  return store.text("deviceId", keyed_hash(QUuid::createUuid().toByteArray()));
}

void migrate_settings(Store& store) {
  if (store.text("save_time", "init") == "init") store.set_deferred("save_time", "permanent");
  for (const char* key : {"copy_auto_save", "manual_save"})
    store.set_deferred(key, store.flag(key, true));
}

}  // namespace

void init_device_id(Store& store) {
  migrate_settings(store);
  const std::string id = device_id(store);
  log::info("deviceId: {}", id);
  store.set_store_value("deviceId", id);
}

}  // namespace korvo
