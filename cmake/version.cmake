# project(VERSION) is the one place the version is written, and KANTIVA_APP_ID
# the one place the program's desktop id is; both programs read them from
# kantiva_version.h, made here on the core's generated include path. The id
# names the desktop entry, the metainfo and the icon.
set(KANTIVA_APP_ID org.kantiva.kantiva)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kantiva_version.h.in
  ${CMAKE_BINARY_DIR}/generated/kantiva_version.h @ONLY)

# The package's maintainer line and the changelog's signature, and the
# metainfo's home page. The project has neither a mail address nor a web site
# yet; ".invalid" says so.
set(KANTIVA_PACKAGE_CONTACT "The Kantiva developers <kantiva@kantiva.invalid>"
  CACHE STRING "Maintainer of the Debian package")
set(KANTIVA_HOMEPAGE "https://kantiva.invalid/" CACHE STRING "The project's home page")

# What carries the build's date is written at every build (cmake/build_date.cmake):
# the About box's date, compiled into the dialogs layer, and the changelog and
# metainfo that cmake/install.cmake and cmake/package.cmake install.
set(KANTIVA_STAGE ${CMAKE_BINARY_DIR}/install-data)
set(KANTIVA_DESKTOP_SOURCE ${CMAKE_SOURCE_DIR}/desktop)
set(KANTIVA_ABOUT_DATE_SOURCE ${CMAKE_BINARY_DIR}/generated/dialogs/about_build_date.cpp)
set(KANTIVA_CHANGELOG ${KANTIVA_STAGE}/changelog)
set(KANTIVA_METAINFO ${KANTIVA_STAGE}/${KANTIVA_APP_ID}.metainfo.xml)
add_custom_target(kantiva_build_date ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/dialogs ${KANTIVA_STAGE}
  COMMAND ${CMAKE_COMMAND}
    -DPROJECT_VERSION=${PROJECT_VERSION}
    -DKANTIVA_PACKAGE_CONTACT=${KANTIVA_PACKAGE_CONTACT}
    -DKANTIVA_HOMEPAGE=${KANTIVA_HOMEPAGE}
    -DKANTIVA_APP_ID=${KANTIVA_APP_ID}
    -DABOUT_DATE_SOURCE=${KANTIVA_ABOUT_DATE_SOURCE}
    -DCHANGELOG_IN=${KANTIVA_DESKTOP_SOURCE}/changelog.in -DCHANGELOG=${KANTIVA_CHANGELOG}
    -DMETAINFO_IN=${KANTIVA_DESKTOP_SOURCE}/${KANTIVA_APP_ID}.metainfo.xml.in
    -DMETAINFO=${KANTIVA_METAINFO}
    -P ${CMAKE_CURRENT_LIST_DIR}/build_date.cmake
  BYPRODUCTS ${KANTIVA_ABOUT_DATE_SOURCE} ${KANTIVA_CHANGELOG} ${KANTIVA_METAINFO}
  COMMENT "Dating the build"
  VERBATIM)
