#include "imaging/picture.h"

#include <mutex>

#include "base/files.h"
#include "imaging/codec.h"
#include "imaging/png.h"

namespace korvo::imaging {

struct Picture::Shared {
  SharedImage image;
  std::once_flag encoded;
  Result<std::string> png;
};

Picture::Picture(SharedImage image) : shared_(std::make_shared<Shared>()) {
  shared_->image = std::move(image);
}

const Image& Picture::image() const {
  return *shared_->image;
}

const Result<std::string>& Picture::png() const {
  std::call_once(shared_->encoded, [this] { shared_->png = encode_png(image()); });
  return shared_->png;
}

Result<> Picture::save(const Path& file) const {
  if (file.extension() != ".png") return imaging::save(image(), file);
  return png().and_then([&](const std::string& bytes) {
    return make_folder(file.parent_path()).and_then([&] { return replace_file(file, bytes); });
  });
}

}  // namespace korvo::imaging
