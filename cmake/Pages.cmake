# Builds web/ and packs it into pages.bin and pages.inc, which the executable embeds.
set(KORVO_PAGES_DIR ${CMAKE_BINARY_DIR}/web)
find_program(NODE node REQUIRED)

file(GLOB_RECURSE page_sources CONFIGURE_DEPENDS web/* assets/*.svg)
list(FILTER page_sources EXCLUDE REGEX "\\.test\\.ts$|/node_modules/")

add_custom_command(
  OUTPUT ${KORVO_PAGES_DIR}/pages.inc ${KORVO_PAGES_DIR}/pages.bin
  COMMAND ${NODE} node_modules/vite/bin/vite.js build --config web/vite.config.ts
          --outDir ${KORVO_PAGES_DIR} --logLevel warn
  DEPENDS ${page_sources} package-lock.json
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Building the pages")

add_library(korvo_pages STATIC src/embedded_pages.cpp ${KORVO_PAGES_DIR}/pages.inc)
target_include_directories(korvo_pages PRIVATE ${KORVO_PAGES_DIR})
target_compile_options(korvo_pages PRIVATE -Wa,-I${KORVO_PAGES_DIR})
