# The distribution's hardening flags, as Debian builds its packages: every
# hardening feature dpkg-buildflags knows (stack protector and clash
# protection, _FORTIFY_SOURCE, read-only relocations bound at start, PIE). Its
# -g and -O are left out, so the build type keeps deciding those, and its
# -ffile-prefix-map, since the test programs find their data beside their
# sources through __FILE__. Builds at -O0 (Debug, the sanitizer builds) take
# none, as _FORTIFY_SOURCE needs the optimiser. Without dpkg-buildflags the
# build goes on without them.
option(KANTIVA_DISTRIBUTION_FLAGS "Build with the hardening flags of dpkg-buildflags" ON)
set(KANTIVA_HARDENED OFF)
find_program(KANTIVA_DPKG_BUILDFLAGS dpkg-buildflags)
if(KANTIVA_DISTRIBUTION_FLAGS AND KANTIVA_DPKG_BUILDFLAGS AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug"
   AND NOT KANTIVA_SANITIZE AND NOT KANTIVA_TSAN AND NOT KANTIVA_FUZZ)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${KANTIVA_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O.*|ffile-prefix-map=.*)$")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
  endforeach()
  set(KANTIVA_HARDENED ON)
endif()
