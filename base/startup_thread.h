// Threads that do start-up work beside the user-interface thread. Some
// schedulers first put a new thread on the processor of the thread that made
// it and leave the two taking turns there for milliseconds, which undoes the
// point of the second thread; these keep off the processor their maker was
// running on. Elsewhere than on Linux they are plain threads.
#pragma once

#include <functional>
#include <thread>

std::thread StartBesideCaller(std::function<void()> work);
