#include "features/image_edit/image_edit.h"

#include <nlohmann/json.hpp>

#include "features/image_edit/working_copy.h"
#include "shell/commands.h"

namespace korvo::image_edit {
namespace {

using imaging::Picture;

// The page shows a failure as it stands, so it gets a plain text in place of the cause.
Reply<> failing_as(std::string text, Reply<> done) {
  return [=](Result<> outcome) { done(outcome ? outcome : fail(text)); };
}

}  // namespace

void ImageEdit::add_commands(Commands& commands) {
  commands.async("preview_edit_image_event", {"filePath", "newFileName", "operations"},
                 [this](Reply<Path> reply, Path source, std::string name,
                        std::vector<std::string> operations) {
                   const Path previews = context_.folders.previews();
                   context_.tasks.run(
                       [=] { return make_working_copy(source, operations, previews, name); },
                       reply);
                 });
  commands.async("edit_image_save_event",
                 {"previewFilePath", "screenshotFilePath", "maskData", "saveAsAutoSave",
                  "actionType", "filePath"},
                 [this](Reply<> reply, Path working_copy, Path gallery_file, std::string mask_data,
                        bool also_in_gallery, std::string action, PathInScope chosen_file) {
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
      discard_working_copy(request.working_copy, context_.folders.previews());
      context_.registry.emit_all("edit_image_save_success", request.gallery_file.string());
    }
    reply(saved);
  };
  const auto deliver = [=, this](Result<imaging::Image> merged) {
    if (!merged) return reply(fail(merged.error()));
    const Picture picture(imaging::share(*std::move(merged)));
    if (request.action == "save") return replace_original(picture, request, finish);
    save_as(picture, request, finish);
  };
  context_.tasks.run([file = request.working_copy,
                      mask = std::move(mask_data)] { return merge_drawing(file, mask); },
                     deliver);
}

void ImageEdit::replace_original(Picture picture, const SaveRequest& request, Reply<> done) {
  delivery_.save_in_gallery(picture, request.gallery_file, [=, this](Result<> saved) {
    if (!saved) return done(fail("图片保存失败"));
    delivery_.copy(picture, /*auto_save_path=*/{}, failing_as("复制到剪贴板失败", done));
  });
}

void ImageEdit::save_as(Picture picture, const SaveRequest& request, Reply<> done) {
  delivery_.save_as(picture, request.chosen_file, [=, this](Result<> saved) {
    if (!saved) return done(fail("图片另存为失败"));
    if (!request.also_in_gallery) return done({});
    delivery_.save_in_gallery(picture, request.gallery_file, failing_as("图片保存失败", done));
  });
}

}  // namespace korvo::image_edit
