// File > Import MIDI File... and a dropped ".mid": the question first, then a
// new untitled song named after the file with its report in a box; a file
// that cannot be imported leaves the song as it was.
#include "shell/midi_import_command.h"

#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "base/catalogue.h"
#include "base/catalogue_ids.h"
#include "fresh_document.h"
#include "model/undo.h"
#include "shell/command_ids.h"

namespace {

// Writes small MIDI files into a folder of its own and feeds them to the import through the
// recording window layer, whose midi_import_choice plays the file picked in the chooser.
class MidiImportCommand : public FreshDocumentTest {
 protected:
  // One note, middle C for a quarter note, at 500000 microseconds a quarter.
  std::string WriteMidi(const std::string& name, bool broken = false) {
    // The track's 12 bytes are three events of four: note on for key 60, note off 96 ticks later,
    // end of track. The header's division is 96 ticks a quarter, which makes the note one quarter
    // long. The broken variant claims 40 bytes, more than the file still holds.
    std::vector<unsigned char> bytes = {'M',  'T',
                                        'h',  'd',
                                        0,    0,
                                        0,    6,
                                        0,    0,
                                        0,    1,
                                        0,    96,
                                        'M',  'T',
                                        'r',  'k',
                                        0,    0,
                                        0,    static_cast<unsigned char>(broken ? 40 : 12),
                                        0,    0x90,
                                        60,   100,
                                        96,   0x80,
                                        60,   0,
                                        0,    0xFF,
                                        0x2F, 0};
    const std::string path = folder.File(name);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the path is handed to an importer.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
  }
  TempFolder folder;
};

TEST_F(MidiImportCommand, MakesANewUntitledSongNamedAfterTheFileAndShowsTheReport) {
  // A wait of 55 differs from the 500 the import yields, so the later check shows which song is
  // present. The recorded edit makes the document modified, which brings up the question.
  TheSong().info.wait = 55;
  RecordEdit();
  ui.midi_import_choice = WriteMidi("tune.mid");
  ScriptedMessages messages({MSG_RESULT_DISCARD});
  ImportMidiCommand();
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].caption, CatalogueText(CAPTION_UNSAVED_OPENING));
  EXPECT_EQ(messages.shown[1].caption, "Import MIDI File");
  EXPECT_EQ(messages.shown[1].text,
            "Imported 1 note on 1 melody track and 0 drum tracks.\n"
            "Grid: 4 beats per measure, 1 steps per beat; wait 500 ms.\n");
  // With one step per beat, a step lasts one quarter: 500000 microseconds, or 500 ms.
  EXPECT_EQ(TheSong().info.wait, 500);
  ASSERT_NE(TheSong().info.tracks[0].first, nullptr);
  // MIDI key 60 lands on key 36 of the song, 24 lower.
  EXPECT_EQ(TheSong().info.tracks[0].first->key, 36);
  // The song has a path and still counts as untitled; the path is only a proposal, so saving has
  // to go through the chooser.
  EXPECT_TRUE(TheDocument().song_untitled);
  EXPECT_EQ(TheDocument().song_path, folder.File("tune.kan"));
  EXPECT_EQ(ui.title, "Untitled* - Kantiva 3");
  EXPECT_EQ(ui.wait_field, "500");
  // The edit recorded before the import must not be undoable into the new song, and the menu item
  // has to follow the flag.
  EXPECT_FALSE(TheSong().can_undo);
  EXPECT_FALSE(ui.menu_enabled[CMD_UNDO]);
  // Ctrl+S proposes the song file beside the MIDI file.
  SaveCommand();
  EXPECT_EQ(ui.proposed_save_path, folder.File("tune.kan"));
}

TEST_F(MidiImportCommand, CancellingTheQuestionOrTheChooserChangesNothing) {
  TheSong().info.wait = 55;
  RecordEdit();
  // A valid file stands ready, so only the Cancel answer can keep the import from happening.
  ui.midi_import_choice = WriteMidi("tune.mid");
  {
    ScriptedMessages messages({MSG_RESULT_CANCEL});
    ImportMidiCommand();
    EXPECT_EQ(ui.midi_import_choosers, 0);
  }
  // With no choice set, the chooser opens and ends as cancelled. Discard was already answered, yet
  // the old song stays until a file is actually chosen.
  ui.midi_import_choice.clear();
  ScriptedMessages messages({MSG_RESULT_DISCARD});
  ImportMidiCommand();
  EXPECT_EQ(ui.midi_import_choosers, 1);
  EXPECT_EQ(TheSong().info.wait, 55);
  EXPECT_EQ(ui.title, "Untitled* - Kantiva 3");
}

TEST_F(MidiImportCommand, TheChoosersEarlierOctaveReadsNotesAnOctaveHigher) {
  ui.midi_import_choice = WriteMidi("old.mid");
  ui.midi_import_earlier_octave = true;
  ScriptedMessages messages;
  ImportMidiCommand();
  ASSERT_NE(TheSong().info.tracks[0].first, nullptr);
  // One octave above the 36 of the ordinary reading: 36 + 12 = 48.
  EXPECT_EQ(TheSong().info.tracks[0].first->key, 48);
}

TEST_F(MidiImportCommand, ADroppedMidiFileIsImportedAndABrokenOneRefused) {
  EXPECT_TRUE(IsMidiFileName("/a/b.MID"));
  EXPECT_TRUE(IsMidiFileName("b.midi"));
  EXPECT_FALSE(IsMidiFileName("b.kan"));
  EXPECT_FALSE(IsMidiFileName("mid"));
  {
    ScriptedMessages messages;
    DropFileCommand(WriteMidi("dropped.mid"));
    EXPECT_EQ(TheSong().info.wait, 500);
    EXPECT_EQ(TheDocument().song_path, folder.File("dropped.kan"));
  }
  // No edit is recorded here: the song imported by the first drop is itself unsaved, so the second
  // drop still asks. The refusal must then leave this 55 in place.
  TheSong().info.wait = 55;
  const std::string broken = WriteMidi("broken.mid", true);
  ScriptedMessages messages;
  DropFileCommand(broken);
  ASSERT_EQ(messages.shown.size(), 2u);  // the question, then the refusal
  EXPECT_EQ(messages.shown[1].caption, CatalogueText(CAPTION_LOAD_ERROR));
  EXPECT_NE(messages.shown[1].text.find("a chunk length of 40 runs past the file's end"),
            std::string::npos)
      << messages.shown[1].text;
  EXPECT_EQ(TheSong().info.wait, 55);
}

}  // namespace
