// Warnings GCC 12 gives at -O3 from inside libstdc++ about sound code. These
// bracket the statements it flags, so each warning stays on everywhere else;
// other compilers do not know the warnings' names and get nothing.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
// A string assigned a literal or joined with one by operator+ is said to copy
// overlapping memory (GCC bug 105329).
#define GCC12_FALSE_RESTRICT_WARNING_OFF \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define GCC12_FALSE_RESTRICT_WARNING_ON _Pragma("GCC diagnostic pop")
// A table of structs holding vectors is said to free vectors it never made,
// on the path that would unwind a half-built table; the warning names the
// end of the function, where the table dies.
#define GCC12_FALSE_UNINITIALIZED_WARNING_OFF \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
#define GCC12_FALSE_UNINITIALIZED_WARNING_ON _Pragma("GCC diagnostic pop")
#else
#define GCC12_FALSE_RESTRICT_WARNING_OFF
#define GCC12_FALSE_RESTRICT_WARNING_ON
#define GCC12_FALSE_UNINITIALIZED_WARNING_OFF
#define GCC12_FALSE_UNINITIALIZED_WARNING_ON
#endif
