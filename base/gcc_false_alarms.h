// GCC 12 at -O3 warns that libstdc++ copies overlapping memory when a string
// is assigned a literal or joined with one by operator+ (GCC bug 105329): the
// copies are sound, the analysis is wrong. These bracket the statements it
// flags, so the warning stays on everywhere else; other compilers do not know
// the warning's name and get nothing.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
#define GCC12_FALSE_RESTRICT_WARNING_OFF \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define GCC12_FALSE_RESTRICT_WARNING_ON _Pragma("GCC diagnostic pop")
#else
#define GCC12_FALSE_RESTRICT_WARNING_OFF
#define GCC12_FALSE_RESTRICT_WARNING_ON
#endif
