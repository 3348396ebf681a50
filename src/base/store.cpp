#include "base/store.h"

#include <QTimer>
#include <optional>

#include <nlohmann/json.hpp>

#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"

namespace korvo {
namespace {

constexpr std::chrono::milliseconds kAutoSaveDelay{100};

Result<Json> read_values(const Path& file) {
  std::error_code unknown;
  if (std::filesystem::file_size(file, unknown) > Store::kMaxFileBytes && !unknown) {
    return fail("larger than {} bytes", Store::kMaxFileBytes);
  }
  return read_file(file).and_then(parse_json);
}

// Nothing for a file that is not there, or cannot be understood.
std::optional<Json> load(const Path& file) {
  if (!path_exists(file)) return std::nullopt;
  auto values = read_values(file);
  if (values && values->is_object()) return *std::move(values);

  const Path aside = fmt::format("{}.broken-{}", file, unique_timestamp_ms());
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  const std::string reason = values ? "not an object" : values.error();
  if (error) {
    log::warn("The settings cannot be read ({}), nor moved to {}: {}", reason, aside,
              error.message());
  } else {
    log::warn("The settings cannot be read ({}); they were moved to {}", reason, aside);
  }
  return std::nullopt;
}

}  // namespace

Store::Store(Path file) : file_(std::move(file)), auto_save_(std::make_unique<QTimer>()) {
  auto loaded = load(file_);
  read_from_file_ = loaded.has_value();
  values_ = std::make_unique<Json>(loaded ? *std::move(loaded) : Json::object());
  saved_bytes_ = json_text(*values_, 2).size();
  auto_save_->setSingleShot(true);
  auto_save_->setInterval(kAutoSaveDelay);
  auto_save_->callOnTimeout([this] { save(); });
}

Store::~Store() {
  if (unsaved_) save();
}

bool Store::has(std::string_view key) const {
  return values_->contains(key);
}

Json Store::get_store_value(std::string_view key, Json fallback) const {
  const auto value = values_->find(key);
  return value == values_->end() ? fallback : *value;
}

bool Store::flag(std::string_view key, bool fallback) const {
  return flag_member(*values_, key, fallback);
}

std::string Store::text(std::string_view key, std::string fallback) const {
  return text_member(*values_, key, std::move(fallback));
}

double Store::number(std::string_view key, double fallback) const {
  return number_member(*values_, key, fallback);
}

void Store::set_store_value(std::string_view key, Json value) {
  const auto current = values_->find(key);
  const bool unchanged = current != values_->end() && *current == value;
  // Most of what a start writes is already there, and each save waits for the disk.
  if (unchanged && !unsaved_ && path_exists(file_)) return;
  (*values_)[key] = std::move(value);
  save();
}

void Store::set_deferred(std::string_view key, Json value) {
  (*values_)[key] = std::move(value);
  unsaved_ = true;
  auto_save_->start();
}

Result<> Store::check_size(std::string_view key, const Json& value) const {
  const std::size_t bytes = json_text(value).size();
  if (bytes > kMaxValueBytes) {
    return fail("The value of {} is too large to store: {} bytes, at most {}", key, bytes,
                kMaxValueBytes);
  }
  if (saved_bytes_ + key.size() + bytes > kMaxFileBytes) {
    return fail("The settings are full: {} cannot be stored", key);
  }
  return {};
}

void Store::erase_deferred(std::string_view key) {
  values_->erase(key);
  unsaved_ = true;
  auto_save_->start();
}

void Store::save() {
  auto_save_->stop();
  const std::string text = json_text(*values_, 2);
  saved_bytes_ = text.size();
  const auto saved = make_folder(file_.parent_path()).and_then([&] {
    return replace_file(file_, text, Access::kOwnerOnly);
  });
  unsaved_ = !saved;
  if (!saved) log::error("Failed to save store: {}", saved.error());
}

}  // namespace korvo
