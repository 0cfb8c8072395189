# Run at every build (cmake -P, from cmake/version.cmake): writes what carries
# the build's date, the About box's text, the package's changelog and the
# metainfo's release, each only when its text changes, so an unchanged day
# rebuilds nothing. The date is that of SOURCE_DATE_EPOCH when it is set
# (string(TIMESTAMP) reads it), so a build that must make the same bytes does;
# a day is as fine as it gets, for the same reason.
#   -DPROJECT_VERSION= -DKANTIVA_PACKAGE_CONTACT= -DKANTIVA_HOMEPAGE=
#   -DABOUT_DATE_SOURCE= -DCHANGELOG_IN= -DCHANGELOG= -DMETAINFO_IN= -DMETAINFO=
string(TIMESTAMP KANTIVA_ABOUT_DATE "%Y / %m / %d" UTC)
string(TIMESTAMP KANTIVA_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP KANTIVA_CHANGELOG_DATE "%a, %d %b %Y 00:00:00 +0000" UTC)

string(CONFIGURE [=[
// Made at build time by cmake/build_date.cmake.
extern const char ABOUT_BUILD_DATE[];
const char ABOUT_BUILD_DATE[] = "@KANTIVA_ABOUT_DATE@";
]=] about @ONLY)
set(old "")
if(EXISTS ${ABOUT_DATE_SOURCE})
  file(READ ${ABOUT_DATE_SOURCE} old)
endif()
if(NOT old STREQUAL about)
  file(WRITE ${ABOUT_DATE_SOURCE} "${about}")
endif()

# configure_file leaves a file whose text would not change untouched.
configure_file(${CHANGELOG_IN} ${CHANGELOG} @ONLY)
configure_file(${METAINFO_IN} ${METAINFO} @ONLY)
