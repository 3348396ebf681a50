#pragma once

#include <QObject>
#include <QUrl>
#include <memory>
#include <string_view>

#include "shell/asset_table.h"
#include "shell/memory_files.h"
#include "shell/page_policy.h"

class QWebEngineProfile;

namespace korvo {
class FileScope;
class Tasks;
}  // namespace korvo

// "korvo://" serves the embedded pages; "korvo-file" lets them show files and pictures.
namespace korvo {

// Must come before the QApplication.
void register_schemes();

// Each page's load policy names the services of `origins` as they are when it loads.
void install_page_handler(QWebEngineProfile& profile, AssetTable pages,
                          const ServiceOrigins& origins);
// Files are opened on the workers of `tasks`, and only those that `scope` holds. The handler serves
// for as long as it lives, which must not be longer than `tasks` or `scope`: the engine can still
// ask for a file while it shuts down.
std::unique_ptr<QObject> install_file_handler(QWebEngineProfile& profile, const MemoryFiles& memory,
                                              const FileScope& scope, Tasks& tasks);

// The engine gives each host of the page scheme one renderer process. The pages that live as long
// as the application share the first; every other window has a host, and so a process, of its own,
// so that a crash there takes no other window with it.
std::string shared_page_host();
std::string own_page_host(int window_number);

QUrl page_url(std::string_view host, std::string_view route);
// Any host that the two above give out.
bool is_own_origin(const QUrl& url);

}  // namespace korvo
