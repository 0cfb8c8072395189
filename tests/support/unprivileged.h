// Permission checks do not bind the superuser, and the suite runs as root in
// CI. There these helpers run a test's body as the user "nobody", so the
// checks are exercised all the same; run as anyone else they change nothing.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

struct UnprivilegedUser {
  uid_t uid;
  gid_t gid;
};

// nobody when we are root, else ourselves.
inline UnprivilegedUser TheUnprivilegedUser() {
  if (geteuid() != 0) return {geteuid(), getegid()};
  const passwd* nobody = getpwnam("nobody");
  return nobody ? UnprivilegedUser{nobody->pw_uid, nobody->pw_gid} : UnprivilegedUser{65534, 65534};
}

// Hands `path` and everything below it to that user, so its body can work there.
inline void GiveToUnprivilegedUser(const std::filesystem::path& path) {
  if (geteuid() != 0) return;
  const UnprivilegedUser user = TheUnprivilegedUser();
  // A file left to the superuser makes the body's work fail; the reason shows here.
  auto give = [&user](const std::filesystem::path& file) {
    if (lchown(file.c_str(), user.uid, user.gid) != 0) std::perror(file.c_str());
  };
  give(path);
  if (!std::filesystem::is_directory(path)) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) give(entry.path());
}

// Runs body in a child process that is not the superuser; what fails there
// fails the calling test.
inline void RunUnprivileged(const std::function<void()>& body) {
  const UnprivilegedUser user = TheUnprivilegedUser();
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0)) {
      _exit(3);
    }
    if (geteuid() == 0) _exit(4);
    body();
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the part run as an unprivileged user failed (wait status " << status << ")";
}
