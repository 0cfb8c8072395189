/*
 * Builds the one shared RollState on the first call.
 */
#include "roll/roll_state.h"

RollState& TheRoll() {
  static RollState roll;
  return roll;
}
