#pragma once

#include <string>

#include "features/screenshot/delivery.h"
#include "windows/context.h"

namespace korvo::image_edit {

// The back end of the preview window's editor.
class ImageEdit {
 public:
  ImageEdit(Context& context, screenshot::Delivery& delivery)
      : context_(context), delivery_(delivery) {}

  void add_commands(Commands& commands);

 private:
  struct SaveRequest {
    PathInScope working_copy;
    // The original when it is replaced; with "save as", the new file of the gallery.
    PathInScope gallery_file;
    bool also_in_gallery;
    std::string action;
    PathInScope chosen_file;
  };

  void edit_image_save_event(SaveRequest request, std::string mask_data, Reply<> reply);
  void replace_original(imaging::Picture picture, const SaveRequest& request, Reply<> done);
  void save_as(imaging::Picture picture, const SaveRequest& request, Reply<> done);

  Context& context_;
  screenshot::Delivery& delivery_;
};

}  // namespace korvo::image_edit
