/*
 * Notes the caller's processor before the thread is made, then has the new thread take that
 * processor out of its own affinity mask before it runs the work.
 */
#include "base/startup_thread.h"

#include <utility>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

void KeepOffProcessor([[maybe_unused]] int processor) {
#ifdef __linux__
  if (processor < 0) return;
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  CPU_CLR(processor, &allowed);
  // If the caller's processor was the only one allowed, the mask is now empty and the thread keeps
  // its old one.
  if (CPU_COUNT(&allowed) > 0) sched_setaffinity(0, sizeof allowed, &allowed);
#endif
}

int CallerProcessor() {
#ifdef __linux__
  return sched_getcpu();
#else
  return -1;
#endif
}

}  // namespace

std::thread StartBesideCaller(std::function<void()> work) {
  const int caller = CallerProcessor();
  return std::thread([caller, work = std::move(work)] {
    KeepOffProcessor(caller);
    work();
  });
}
