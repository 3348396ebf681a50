#pragma once

#include <QUrl>
#include <string_view>

#include "shell/asset_table.h"
#include "shell/memory_files.h"

class QWebEngineProfile;

// "korvo://app" serves the embedded pages; "korvo-file" lets them show files and pictures.
namespace korvo {

// Must come before the QApplication.
void register_schemes();

void install_scheme_handlers(QWebEngineProfile& profile, AssetTable pages,
                             const MemoryFiles& memory);

QUrl page_url(std::string_view route);
bool is_own_origin(const QUrl& url);

}  // namespace korvo
