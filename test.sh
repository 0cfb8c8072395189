#!/usr/bin/env bash
# Builds Kantiva three times (optimised; with AddressSanitizer + UndefinedBehaviorSanitizer;
# with ThreadSanitizer) and runs the test suite in each build: all of it in the
# first two, the programs of the threaded code in the third. Between them it
# builds the release tree as run.sh and package.sh make it, warnings as errors.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
kantiva_install_packages
kantiva_install_packages "${KANTIVA_PACKAGING_PACKAGES[@]}"

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
# Leak checks stay on for our code; Qt and the system libraries keep a few
# allocations alive until exit on purpose, so those are suppressed by name.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Any report fails the test that caused it; nothing of ours is suppressed.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"

jobs=$(kantiva_jobs)
kantiva_build build RelWithDebInfo
ctest --test-dir build --output-on-failure --parallel "$jobs"

# What users build, at -O3, where GCC finds more to warn about; built only,
# the other trees run the tests. Only here do warnings fail the build: a
# user's run.sh or package.sh must not stop on a newer compiler's new warning.
kantiva_build build-release-strict Release -DKANTIVA_BENCH=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

kantiva_build build-asan Debug -DKANTIVA_SANITIZE=ON
ctest --test-dir build-asan --output-on-failure --parallel "$jobs"

kantiva_build build-tsan Debug -DKANTIVA_TSAN=ON -DKANTIVA_GUI=OFF
ctest --test-dir build-tsan --output-on-failure --parallel "$jobs"
