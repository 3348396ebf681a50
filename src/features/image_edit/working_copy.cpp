#include "features/image_edit/working_copy.h"

#include "base/files.h"
#include "base/log.h"
#include "imaging/codec.h"
#include "imaging/compose.h"
#include "imaging/data_url.h"
#include "imaging/orient.h"

namespace korvo::image_edit {
namespace {

using imaging::Image;

struct Operation {
  std::string_view name;
  Image (*apply)(const Image&);
};

constexpr Operation kOperations[] = {
    {"rotate90", imaging::rotate90},   {"rotate180", imaging::rotate180},
    {"rotate270", imaging::rotate270}, {"fliph", imaging::flip_horizontal},
    {"flipv", imaging::flip_vertical},
};

}  // namespace

Result<Path> make_working_copy(const Path& source, const std::vector<std::string>& operations,
                               const Path& previews, const std::string& name) {
  if (!is_bare_name(name)) return fail("图片保存失败: 文件名无效");
  auto image = imaging::load(source, Links::kRefused);
  if (!image) return fail("图片打开失败");

  for (const std::string& wanted : operations) {
    for (const Operation& operation : kOperations) {
      if (operation.name == wanted) *image = operation.apply(*image);
    }
  }

  if (auto made = make_folder(previews); !made) return fail("创建目录失败: {}", made.error());
  const Path copy = previews / name;
  if (auto saved = imaging::save(*image, copy); !saved)
    return fail("图片保存失败: {}", saved.error());
  return copy;
}

Result<Image> merge_drawing(const Path& working_copy, std::string_view mask_data) {
  auto image = imaging::load(working_copy, Links::kRefused);
  if (!image) return fail("预览图片打开失败");
  if (mask_data.empty()) return image;

  const auto mask = imaging::base64_to_image(mask_data);
  if (!mask) return fail("画板图片打开失败");
  imaging::overlay(*image, *mask);
  return image;
}

void discard_working_copy(const Path& working_copy, const Path& previews) {
  if (!is_within(working_copy, previews)) return;
  // The edit is saved all the same, and the folder is emptied at the next start.
  if (auto removed = remove_file(working_copy, Links::kRefused); !removed)
    log::warn("[edit_image_save_event] 删除预览图片失败: {}", removed.error());
}

}  // namespace korvo::image_edit
