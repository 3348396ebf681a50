#include "features/image_edit/image_edit.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "features/image_edit/working_copy.h"
#include "shell/commands.h"
#include "shell/permissions.h"

namespace korvo::image_edit {
namespace {

using imaging::Picture;

using Target = screenshot::Delivery::Target;

// The page shows a failure as it stands, so it gets a plain text in place of the cause.
Reply<> failing_as(std::string text, Reply<> done) {
  return [=](Result<> outcome) { done(outcome ? outcome : fail(text)); };
}

// A picture that the page may not open fails as one that cannot be opened.
Result<Path> opened(const PathInScope& file) {
  if (file.resolved) return file.resolved;
  log::warn("[图片编辑] 图片打开失败: {}", file.resolved.error());
  return fail("图片打开失败");
}

}  // namespace

void ImageEdit::add_commands(Commands& commands) {
  commands.async("preview_edit_image_event", {"filePath", "newFileName", "operations"},
                 [this](Reply<Path> reply, PathInScope source, std::string name,
                        std::vector<std::string> operations) {
                   const Path previews = context_.folders.previews();
                   context_.tasks.run(
                       [=] {
                         return opened(source).and_then([&](const Path& file) {
                           return make_working_copy(file, operations, previews, name);
                         });
                       },
                       reply);
                 });
  commands.async("edit_image_save_event",
                 {"previewFilePath", "screenshotFilePath", "maskData", "saveAsAutoSave",
                  "actionType", "filePath"},
                 [this](Reply<> reply, PathInScope working_copy, PathInScope gallery_file,
                        std::string mask_data, bool also_in_gallery, std::string action,
                        PathInScope chosen_file) {
                   edit_image_save_event(
                       {working_copy, gallery_file, also_in_gallery, action, chosen_file},
                       std::move(mask_data), reply);
                 });
}

void ImageEdit::edit_image_save_event(SaveRequest request, std::string mask_data, Reply<> reply) {
  if (request.action != "save" && request.action != "saveAs")
    return reply(fail("未知的操作类型: {}", request.action));

  // After a failure the working copy stays, for another try.
  const auto finish = [=, this](Result<> saved) {
    if (saved) {
      if (const auto& copy = request.working_copy.resolved)
        discard_working_copy(*copy, context_.folders.previews());
      context_.registry.emit_all("edit_image_save_success", request.gallery_file.given.string());
    }
    reply(saved);
  };
  const auto deliver = [=, this](Result<imaging::Image> merged) {
    if (!merged) return reply(fail(merged.error()));
    const Picture picture(imaging::share(*std::move(merged)));
    if (request.action == "save") return replace_original(picture, request, finish);
    save_as(picture, request, finish);
  };
  context_.tasks.run(
      [file = request.working_copy, mask = std::move(mask_data)] {
        return opened(file)
            .map_error([](const std::string&) { return std::string("预览图片打开失败"); })
            .and_then([&](const Path& working_copy) { return merge_drawing(working_copy, mask); });
      },
      deliver);
}

void ImageEdit::replace_original(Picture picture, const SaveRequest& request, Reply<> done) {
  delivery_.save_in_gallery(
      picture, Target::named(request.gallery_file), [=, this](Result<> saved) {
        if (!saved) return done(fail("图片保存失败"));
        delivery_.copy(picture, /*auto_save=*/{}, failing_as("复制到剪贴板失败", done));
      });
}

void ImageEdit::save_as(Picture picture, const SaveRequest& request, Reply<> done) {
  delivery_.save_as(picture, request.chosen_file, [=, this](Result<> saved) {
    if (!saved) return done(fail("图片另存为失败"));
    if (!request.also_in_gallery) return done({});
    delivery_.save_in_gallery(picture, Target::named(request.gallery_file),
                              failing_as("图片保存失败", done));
  });
}

}  // namespace korvo::image_edit
