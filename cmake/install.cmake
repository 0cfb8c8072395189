# Kantiva as an installed desktop program: both programs, the desktop entry,
# the song file type, the icons, the AppStream metainfo, the manual pages, the
# user manual and the built-in theme images. The Debian package is made by
# cmake/package.cmake.
include(GNUInstallDirs)

# What is made at build time only to be installed lies in KANTIVA_STAGE
# (cmake/version.cmake), the metainfo among it.

foreach(program kantiva kantiva-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# Icons: hicolor/SIZE/apps/ID.png and hicolor/scalable/apps/ID.svg.
set(KANTIVA_ICON_STAMP ${KANTIVA_STAGE}/icons/scalable/apps/${KANTIVA_APP_ID}.svg)
add_custom_command(OUTPUT ${KANTIVA_ICON_STAMP}
  COMMAND kantiva-make-icon ${KANTIVA_STAGE}/icons ${KANTIVA_APP_ID}
  DEPENDS kantiva-make-icon
  COMMENT "Drawing the program's icon"
  VERBATIM)

# Manual pages, compressed without a time stamp so every build makes the same bytes.
set(KANTIVA_MAN_PAGES)
foreach(page kantiva kantiva-cli)
  set(roff ${KANTIVA_STAGE}/man/${page}.1)
  add_custom_command(OUTPUT ${roff}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KANTIVA_STAGE}/man
    COMMAND kantiva-make-man ${CMAKE_SOURCE_DIR}/docs/${page}.1.txt ${roff} ${PROJECT_VERSION}
    COMMAND gzip -9nf ${roff}
    DEPENDS kantiva-make-man ${CMAKE_SOURCE_DIR}/docs/${page}.1.txt
    COMMENT "Writing the manual page ${page}(1)"
    VERBATIM)
  list(APPEND KANTIVA_MAN_PAGES ${roff}.gz)
endforeach()

# The built-in images as a theme folder, the starting point for one's own.
set(KANTIVA_THEME_STAGE ${KANTIVA_STAGE}/themes/Built-in)
add_custom_command(OUTPUT ${KANTIVA_THEME_STAGE}/MUSIC.pbm
  COMMAND kantiva-cli theme ${KANTIVA_THEME_STAGE}
  DEPENDS kantiva-cli
  COMMENT "Writing the built-in images as a theme"
  VERBATIM)

add_custom_target(kantiva_install_data ALL
  DEPENDS ${KANTIVA_ICON_STAMP} ${KANTIVA_MAN_PAGES} ${KANTIVA_THEME_STAGE}/MUSIC.pbm)

if(TARGET kantiva)  # the desktop entry and metainfo describe the desktop program
  install(FILES ${KANTIVA_DESKTOP_SOURCE}/${KANTIVA_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${KANTIVA_METAINFO}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()
install(FILES ${KANTIVA_DESKTOP_SOURCE}/${KANTIVA_APP_ID}.mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${KANTIVA_APP_ID}.xml)
install(DIRECTORY ${KANTIVA_STAGE}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${KANTIVA_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(DIRECTORY ${KANTIVA_STAGE}/themes/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kantiva/themes)
# The manual for reading without the program is documentation, kept with the
# rest of it; the program shows its own copy.
install(FILES ${KANTIVA_MANUAL} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The example songs, for File > Open Example (base/paths.h, ExamplesFolder).
# A program run from the build folder finds the repository's through a link.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kantiva/examples
  FILES_MATCHING PATTERN "*.kan")
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/examples ${CMAKE_BINARY_DIR}/examples SYMBOLIC)

add_test(NAME install_layout
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install_layout_test.sh
    ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})

add_test(NAME build_date
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/build_date_test.sh
    ${CMAKE_COMMAND} ${CMAKE_SOURCE_DIR} ${KANTIVA_APP_ID})

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
