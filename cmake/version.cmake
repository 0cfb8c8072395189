# project(VERSION) is the one place the version is written; both programs
# read it from kantiva_version.h, made here on the core's generated include path.
configure_file(${CMAKE_CURRENT_LIST_DIR}/kantiva_version.h.in
  ${CMAKE_BINARY_DIR}/generated/kantiva_version.h @ONLY)
