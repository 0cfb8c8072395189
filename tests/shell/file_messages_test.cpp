// A file result becomes the box its operation showed before: the caption of
// what was tried, the catalogue text with the path and reason below it, the
// refusal's own text with an error icon, and nothing for success or an
// interruption.
#include "shell/file_messages.h"

#include <gtest/gtest.h>

#include "base/catalogue.h"
#include "base/catalogue_ids.h"
#include "shell_test_support.h"

namespace {

// An empty list in shown means that no box may appear, which is a requirement and not a gap in the
// case.
struct ShownCase {
  const char* name;
  FileResult result;
  std::vector<std::string> shown;  // "caption|text|type"
};

// Must join the parts exactly as the loop at the end of the test does for the recorded boxes,
// because the two are compared as strings.
std::string Box(int caption_id, const std::string& text, unsigned type) {
  return std::string(CatalogueText(caption_id)) + "|" + text + "|" + std::to_string(type);
}

// Without a second line there is no newline either, so a corrupt file's box holds the catalogue
// text alone, even when the result carries a path.
std::string CatalogueLine(int text_id, const std::string& below = "") {
  return std::string(CatalogueText(text_id)) + (below.empty() ? "" : "\n" + below);
}

TEST(FileMessages, EachResultShowsItsBox) {
  using Op = FileOperation;
  using Failure = FileFailure;
  // A refusal is already a whole sentence with its path. It comes with NO_TEXT, so it is shown as
  // it stands, without a catalogue line or a path in front.
  const std::string refusal =
      "cannot write /tmp/x.mid: the file would be 3,000,000,000 bytes, more than the limit";
  const std::vector<ShownCase> cases = {
      {"Done", FileResult::Done(Op::SAVE, "/tmp/x.kan"), {}},
      {"Interrupted",
       FileResult::Failed(Op::SAVE, Failure::INTERRUPTED, "/tmp/x.kan", FileResult::NO_TEXT),
       {}},
      {"LoadUnreadable",
       FileResult::Failed(Op::LOAD, Failure::CANNOT_READ, "/tmp/x.kan", TEXT_CANNOT_ACCESS_FILE,
                          "it is a folder"),
       {Box(CAPTION_LOAD_ERROR,
            CatalogueLine(TEXT_CANNOT_ACCESS_FILE, "/tmp/x.kan: it is a folder"), MSG_OK)}},
      {"LoadCorrupt",
       FileResult::Failed(Op::LOAD, Failure::CORRUPT, "/tmp/x.kan", TEXT_FILE_CORRUPT),
       {Box(CAPTION_LOAD_ERROR, CatalogueLine(TEXT_FILE_CORRUPT), MSG_OK)}},
      {"CorruptImageWithoutAPath",
       FileResult::Failed(Op::LOAD, Failure::CORRUPT, "", TEXT_FILE_CORRUPT),
       {Box(CAPTION_LOAD_ERROR, CatalogueLine(TEXT_FILE_CORRUPT), MSG_OK)}},
      {"SaveUnwritable",
       FileResult::Failed(Op::SAVE, Failure::CANNOT_WRITE, "/tmp/x.kan", TEXT_CANNOT_ACCESS_FILE,
                          "the disk is full"),
       {Box(CAPTION_SAVE_ERROR,
            CatalogueLine(TEXT_CANNOT_ACCESS_FILE, "/tmp/x.kan: the disk is full"), MSG_OK)}},
      {"ExportUnwritable",
       FileResult::Failed(Op::EXPORT_MIDI, Failure::CANNOT_WRITE, "/tmp/x.mid",
                          TEXT_CANNOT_ACCESS_FILE, "permission denied"),
       {Box(CAPTION_EXPORT_FAILED,
            CatalogueLine(TEXT_CANNOT_ACCESS_FILE, "/tmp/x.mid: permission denied"), MSG_OK)}},
      {"ExportRefused",
       FileResult::Failed(Op::EXPORT_MIDI, Failure::REFUSED, "/tmp/x.mid", FileResult::NO_TEXT,
                          refusal),
       {Box(CAPTION_EXPORT_FAILED, refusal, MSG_OK | MSG_ICONERROR)}},
  };
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew in each round, so that a box from one case is not counted in the next.
    ScriptedMessages messages;
    // The return value follows the result and not the box: Interrupted shows nothing and still
    // gives false.
    EXPECT_EQ(ShowFileResult(c.result), c.result.ok());
    std::vector<std::string> shown;
    for (const ScriptedMessages::Shown& box : messages.shown) {
      shown.push_back(box.caption + "|" + box.text + "|" + std::to_string(box.type));
    }
    // Comparing the whole list also catches a second box or one that should not have appeared.
    EXPECT_EQ(shown, c.shown);
  }
}

}  // namespace
