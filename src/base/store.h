#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/json.h"
#include "base/path.h"
#include "base/result.h"

class QTimer;

namespace korvo {

// The settings: one JSON object, shared by the back end and the pages. Main thread only.
// A failed save is logged; the value stays in memory and goes out with the next one.
class Store {
 public:
  // A file that cannot be understood is set aside, so the user can still mend it.
  explicit Store(Path file);
  ~Store();

  // False at a first start, and after the file was deleted or set aside: what the settings held
  // is not known, not absent.
  bool read_from_file() const { return read_from_file_; }

  bool has(std::string_view key) const;

  // A stored null is returned as such, not as the fallback.
  Json get_store_value(std::string_view key, Json fallback) const;

  // These also take the fallback for a value of another kind.
  bool flag(std::string_view key, bool fallback = false) const;
  std::string text(std::string_view key, std::string fallback = {}) const;
  double number(std::string_view key, double fallback) const;

  // Saves at once.
  void set_store_value(std::string_view key, Json value);

  // For the pages, whose changes come in bursts: saved shortly after the last one.
  void set_deferred(std::string_view key, Json value);
  // Whether a page may store `value`. All settings are read at every start and written at every
  // change, on the main thread, so one value and the whole file have a bound.
  Result<> check_size(std::string_view key, const Json& value) const;
  static constexpr std::size_t kMaxValueBytes = std::size_t{1} << 20;
  static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;
  void erase_deferred(std::string_view key);

 private:
  void save();

  Path file_;
  std::unique_ptr<Json> values_;
  std::unique_ptr<QTimer> auto_save_;
  bool unsaved_ = false;
  std::size_t saved_bytes_ = 0;
  bool read_from_file_ = false;
};

}  // namespace korvo
