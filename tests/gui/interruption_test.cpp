// SIGTERM and SIGINT (kill, a logout, Ctrl+C in the terminal) end the editor
// as a quit without a question does: the changes stay in a recovery copy for
// the next start, the settings are written, the windows go.
#include <signal.h>
#include <unistd.h>

#include <chrono>

#include <QElapsedTimer>

#include "files/recovery_store.h"
#include "model/song.h"
#include "model/undo.h"
#include "program_fixture.h"
#include "shell/recovery.h"

namespace {

constexpr int DEADLINE_MS = 5000;

// Lets the event loop run until `done` or the deadline.
template <typename Done>
bool RunUntil(Done done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < DEADLINE_MS)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

TEST_F(ProgramTest, ASignalKeepsTheChangesInARecoveryCopyAndEndsTheProgram) {
  struct Case {
    const char* what;
    int signal;
    bool edited;
  } cases[] = {
      {"TERM after an edit", SIGTERM, true},
      {"INT after an edit", SIGINT, true},
      {"TERM with nothing changed", SIGTERM, false},
  };
  const std::string folder = folder_ + "/kantiva/recovery";
  for (const Case& c : cases) {
    std::filesystem::remove_all(folder);
    std::filesystem::remove(ini_);
    Start();
    ASSERT_TRUE(RunUntil([] { return RecoveryRunning(); })) << c.what;
    if (c.edited) {
      RecordEdit();
      TheSong().info.wait = 91;
    }
    ASSERT_EQ(kill(getpid(), c.signal), 0);
    ASSERT_TRUE(RunUntil([this] { return program_->Ui().main_window.MessageLoopEnded(); }))
        << c.what;
    EXPECT_FALSE(Main()->isVisible()) << c.what;
    EXPECT_TRUE(std::filesystem::exists(ini_)) << c.what;
    const std::vector<RecoveryCopy> copies = RecoveryStore(folder).List();
    ASSERT_EQ(copies.size(), c.edited ? 1u : 0u) << c.what;
    if (c.edited) {
      EXPECT_EQ(copies[0].owner, 0) << c.what;  // left for the next start to offer
      EXPECT_FALSE(copies[0].damaged) << c.what;
    }
    // No temporary file is left beside them.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    QTimer::singleShot(0, [] { QApplication::exit(0); });
    QApplication::exec();
    program_.reset();
  }
}

}  // namespace
