/*
 * Tells whether a process noted earlier is still the same one, since a pid can be given out again.
 * An identity joins the pid with the start time and boot id read from /proc; IsProcessRunning
 * reads them afresh and compares all three.
 */
#include "files/process_identity.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace {

std::string FirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

std::string BootId() { return FirstLine("/proc/sys/kernel/random/boot_id"); }

// Field 22 of /proc/PID/stat; the command name before it may hold blanks and
// parentheses, so counting starts after its last ')'.
unsigned long long StartTicks(long pid) {
  std::string stat = FirstLine("/proc/" + std::to_string(pid) + "/stat");
  size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos) return 0;
  std::istringstream fields(stat.substr(name_end + 1));
  std::string field;
  // The text after the name starts at field 3, so this drops 19 fields and leaves field 22 next.
  for (int i = 3; i <= 21 && fields >> field; ++i) {
  }
  unsigned long long ticks = 0;
  fields >> ticks;
  return ticks;
}

bool PidExists(long pid) {
  // Signal 0 only checks the target; EPERM means that it exists but may not be signalled.
  return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

}  // namespace

ProcessIdentity ThisProcess() { return RunningProcess(getpid()); }

ProcessIdentity RunningProcess(long pid) {
  if (!PidExists(pid)) return {};
  return {pid, StartTicks(pid), BootId()};
}

bool IsProcessRunning(const ProcessIdentity& who) {
  if (who.pid <= 0) return false;
  ProcessIdentity now = RunningProcess(who.pid);
  return now.pid == who.pid && now.start_ticks == who.start_ticks && now.boot_id == who.boot_id;
}

std::string FormatProcessIdentity(const ProcessIdentity& who) {
  // The "-" keeps the third field present, as the parser's >> cannot read an empty one and would
  // reject the text.
  return std::to_string(who.pid) + " " + std::to_string(who.start_ticks) + " " +
         (who.boot_id.empty() ? "-" : who.boot_id);
}

ProcessIdentity ParseProcessIdentity(const std::string& text) {
  std::istringstream in(text);
  ProcessIdentity who;
  if (!(in >> who.pid >> who.start_ticks >> who.boot_id) || who.pid <= 0) return {};
  if (who.boot_id == "-") who.boot_id.clear();
  return who;
}
