find_package(Qt6 6.4 REQUIRED
  COMPONENTS Core DBus Gui Network Quick Svg WebChannel WebEngineWidgets Widgets)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PNG REQUIRED)
find_package(spdlog REQUIRED)
find_package(tl-expected REQUIRED)
find_package(ZXing REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Archive REQUIRED IMPORTED_TARGET libarchive)
pkg_check_modules(Brotli REQUIRED IMPORTED_TARGET libbrotlidec)
pkg_check_modules(BrotliEncoder REQUIRED IMPORTED_TARGET libbrotlienc)
pkg_check_modules(Pulse REQUIRED IMPORTED_TARGET libpulse)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Xcb REQUIRED IMPORTED_TARGET
  xcb xcb-composite xcb-ewmh xcb-keysyms xcb-randr xcb-shape xcb-shm xcb-xtest xkbcommon)
