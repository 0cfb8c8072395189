# project(VERSION) is the one place the version is written, and KANTIVA_APP_ID
# the one place the program's desktop id is; both programs read them from
# kantiva_version.h, made here on the core's generated include path. The id
# names the desktop entry, the metainfo and the icon.
set(KANTIVA_APP_ID org.kantiva.Kantiva)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kantiva_version.h.in
  ${CMAKE_BINARY_DIR}/generated/kantiva_version.h @ONLY)
