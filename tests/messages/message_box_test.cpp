/*
 * Checks ShowMessage from both sides: with a Recorder installed, the looked-up texts, owner, type
 * and answer pass through it; with a null sink, the default one prints to stderr and picks the
 * answer itself. SetMessageSink returns the sink it replaces, which the first test uses to put the
 * former one back.
 */
#include "base/message_box.h"

#include <string>

#include <gtest/gtest.h>

namespace {

struct Recorder : MessageSink {
  int Show(const void* shown_owner, std::string_view text, std::string_view caption,
           unsigned shown_type) override {
    owner = shown_owner;
    // The views are copied into a string, since the text is compared after Show has returned.
    last = std::string(caption) + ": " + std::string(text);
    type = shown_type;
    // The default sink answers no to a yes/no question, so a yes can only have come from here.
    return MSG_RESULT_YES;
  }
  const void* owner = nullptr;
  std::string last;
  unsigned type = 0;
};

TEST(MessageBoxTest, InstalledSinkGetsCatalogueTextsAndAnswers) {
  Recorder recorder;
  int window = 0;
  MessageSink* previous = SetMessageSink(&recorder);
  int answer = ShowMessage(&window, 34, 29, MSG_YESNO | MSG_ICONWARNING);
  // The recorder is a local, so it has to be uninstalled before the test returns.
  EXPECT_EQ(SetMessageSink(previous), &recorder);
  EXPECT_EQ(answer, MSG_RESULT_YES);
  EXPECT_EQ(recorder.last, "File Already Exists: Overwrite?");
  EXPECT_EQ(recorder.owner, &window);
  EXPECT_EQ(recorder.type, MSG_YESNO | MSG_ICONWARNING);
}

struct DefaultAnswerCase {
  unsigned type;
  int answer;
};

TEST(MessageBoxTest, DefaultSinkPrintsAndAnswersWithoutChangingAnything) {
  SetMessageSink(nullptr);
  // The expected answer is the one that declines: cancel wherever it is offered, no for a plain
  // yes/no, and OK only where it is the sole choice.
  const DefaultAnswerCase cases[] = {
      {MSG_OK | MSG_ICONERROR, MSG_RESULT_OK},
      {MSG_OKCANCEL | MSG_ICONWARNING, MSG_RESULT_CANCEL},
      {MSG_YESNO | MSG_ICONQUESTION, MSG_RESULT_NO},
      {MSG_YESNOCANCEL, MSG_RESULT_CANCEL},
  };
  for (const DefaultAnswerCase& c : cases) {
    testing::internal::CaptureStderr();
    int answer = ShowMessage(nullptr, 12, 14, c.type);
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, c.answer) << c.type;
    EXPECT_EQ(printed, "Load Error: The file is corrupt or in an invalid format.\n");
  }
}

}  // namespace
