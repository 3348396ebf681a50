#include "imaging/picture.h"

#include <mutex>

#include "imaging/codec.h"
#include "imaging/png.h"

namespace korvo::imaging {

struct Picture::Shared {
  explicit Shared(Rows rows) : rows(std::move(rows)) {}

  Rows rows;
  std::once_flag encoded;
  Result<QByteArray> png;
};

Picture::Picture(SharedImage image) : Picture(Rows({std::move(image)})) {}

Picture::Picture(Rows rows) : shared_(std::make_shared<Shared>(std::move(rows))) {}

PhysicalSize Picture::size() const {
  return rows().size();
}

const Rows& Picture::rows() const {
  return shared_->rows;
}

const Result<QByteArray>& Picture::png() const {
  std::call_once(shared_->encoded, [this] { shared_->png = encode_shared_png(rows()); });
  return shared_->png;
}

Result<> Picture::save(const Path& file, Links links) const {
  // Other formats are rare enough to pay for a copy in one piece.
  if (file.extension() != ".png") return imaging::save(rows().join(), file, links);
  return png().and_then([&](const QByteArray& bytes) {
    return save_encoded(std::string_view(bytes.constData(), bytes.size()), file, links);
  });
}

}  // namespace korvo::imaging
