// When the recovery copy is due: a short quiet time after the last change, but
// never later than the longest wait after the first change not yet written, so
// steady editing is still copied.
#pragma once

#include <chrono>

class RecoverySchedule {
 public:
  using Ms = std::chrono::milliseconds;  // on any clock that only goes forward

  static constexpr Ms QUIET{3000};
  static constexpr Ms LONGEST_WAIT{10000};

  explicit RecoverySchedule(Ms quiet = QUIET, Ms longest_wait = LONGEST_WAIT)
      : quiet_(quiet), longest_wait_(longest_wait) {}

  void Changed(Ms now);
  bool Pending() const { return pending_; }
  // Time left until the copy is due, zero once it is; only while pending.
  Ms DueIn(Ms now) const;
  // The copy was taken: nothing is pending any more.
  void Taken() { pending_ = false; }

 private:
  Ms quiet_;
  Ms longest_wait_;
  bool pending_ = false;
  Ms first_change_{0};
  Ms last_change_{0};
};
