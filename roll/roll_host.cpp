#include "roll/roll_host.h"

namespace {

RollHost silent_host;
RollHost* current_host = &silent_host;

}  // namespace

RollHost* SetRollHost(RollHost* host) {
  RollHost* previous = current_host == &silent_host ? nullptr : current_host;
  current_host = host ? host : &silent_host;
  return previous;
}

RollHost& TheRollHost() { return *current_host; }
