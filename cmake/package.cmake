# The Debian package, made by `cpack -G DEB` in the build folder (or
# ./package.sh): kantiva_VERSION_ARCH.deb holding what cmake/install.cmake
# installs, below /usr. Its dependencies come from the libraries the programs
# link (dpkg-shlibdeps). The system's own triggers register the desktop entry,
# the file type and the icons when it is installed or removed.

# The maintainer (KANTIVA_PACKAGE_CONTACT) and the changelog, dated at build
# time, come from cmake/version.cmake.
add_custom_command(OUTPUT ${KANTIVA_CHANGELOG}.gz
  COMMAND gzip -9nc ${KANTIVA_CHANGELOG} > ${KANTIVA_CHANGELOG}.gz
  DEPENDS ${KANTIVA_CHANGELOG}
  COMMENT "Compressing the package's changelog")

add_custom_target(kantiva_package_data ALL DEPENDS ${KANTIVA_CHANGELOG}.gz)
# What Debian asks of every package: the copyright and a changelog.
install(FILES ${KANTIVA_DESKTOP_SOURCE}/copyright ${KANTIVA_CHANGELOG}.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kantiva)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# CPack's strip keeps the compiler's ".comment" note, which Debian strips too.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program kantiva kantiva-cli)
      set(file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\")
      if(EXISTS \"\${file}\")
        execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment \"\${file}\")
      endif()
    endforeach()
  endif()")
set(CPACK_PACKAGE_CONTACT "${KANTIVA_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "music editor for short looping chiptune songs")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Kantiva is a desktop music editor for short looping songs played by its own\n"
  "small synthesizer: sixteen tracks on a piano roll, eight melody tracks on 100\n"
  "single-cycle waveforms and eight drum tracks on 42 drum sounds, real-time\n"
  "playback with mute, solo and a metronome, and 32 steps of undo.\n"
  "kantiva-cli renders songs to WAV, FLAC and Ogg Vorbis and exports MIDI files.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The programs load SDL2 when they open the sound card, and kantiva-cli loads
# libsndfile when it writes audio, so the libraries they link name neither.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0, libsndfile1")
# What reads the desktop entry, the file type and the icons; without them the
# programs still run.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
include(CPack)

# lintian's every tag fails the test of a hardened build; one without the
# distribution's flags (a sanitizer build) fails only on its errors.
add_test(NAME package_contents
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/package_test.sh
    ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR} ${PROJECT_VERSION} ${KANTIVA_HARDENED})
set_tests_properties(package_contents PROPERTIES SKIP_RETURN_CODE 77)
