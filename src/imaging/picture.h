#pragma once

#include <QByteArray>
#include <memory>
#include <string>

#include "base/files.h"
#include "base/path.h"
#include "base/result.h"
#include "imaging/rows.h"

namespace korvo::imaging {

// A finished image on its way to the clipboard and to files. Copies share its pixels, however
// long, and one PNG encoding, made by whichever thread first needs it.
class Picture {
 public:
  Picture(SharedImage image);
  explicit Picture(Rows rows);

  PhysicalSize size() const;
  const Rows& rows() const;

  // These two block.
  const Result<QByteArray>& png() const;
  Result<> save(const Path& file, Links links = Links::kFollowed) const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace korvo::imaging
