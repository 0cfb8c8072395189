// Another program's reader, python3-mido, reads an export of overlapping
// notes and of notes 5,000,000 steps apart with every note where the suite's
// own strict reader finds it. Skipped where python3-mido is not installed.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "files/midi_export.h"
#include "midi_test_support.h"
#include "support/scratch_folder.h"

namespace {

constexpr const char* PYTHON = "/usr/bin/python3";

// Prints "TRACK ON OFF NOTE VELOCITY" per note, note-offs paired in order.
constexpr const char* LIST_NOTES = R"(
import sys, mido
for i, track in enumerate(mido.MidiFile(sys.argv[1]).tracks):
    tick, spans, sounding = 0, [], {}
    for m in track:
        tick += m.time
        if m.type == 'note_on' and m.velocity > 0:
            sounding.setdefault(m.note, []).append(len(spans))
            spans.append([tick, -1, m.note, m.velocity])
        elif m.type in ('note_on', 'note_off') and sounding.get(m.note):
            spans[sounding[m.note].pop(0)][1] = tick
    for s in spans:
        print(i, *s)
)";

// The probe's output is thrown away; only the exit status of the import decides.
bool MidoInstalled() {
  const std::string probe = std::string(PYTHON) + " -c 'import mido' >/dev/null 2>&1";
  return std::system(probe.c_str()) == 0;
}

// Returns what the command prints, or an empty string when the pipe cannot be opened. The exit
// status is dropped, so a failing command shows only through its text.
std::string Output(const std::string& command) {
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string out;
  char buffer[4096];
  while (size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, got);
  pclose(pipe);
  return out;
}

TEST_F(MidiExportTest, AnotherReaderFindsEveryNoteWhereOursDoes) {
  if (!MidoInstalled()) GTEST_SKIP() << "python3-mido not installed";
  // At 60 ticks a step this is 300,000,000 ticks, more than the 268,435,455 that one four-byte
  // delta can hold.
  constexpr int32_t FAR = 5000000;
  ResetSong(song_, 0, FAR + 64);
  for (int t = 0; t < 8; ++t) {
    // Records start every 4 steps and last 6 to 13, so neighbours overlap. A key returns only
    // after 40 steps, so it does not overlap itself.
    for (int32_t x = 0; x < 64; x += 4)
      AddRecord(song_, t, x, 6 + t, 30 + (x + t) % 40, 100 + x, x % 13);
    AddRecord(song_, t, FAR + t, 3, 50 + t);
  }
  AddRecord(song_, 8, 0, 1, 30);
  AddRecord(song_, 8, FAR, 1, 30);
  ScratchFolder folder;
  const std::string path = folder.File("out.mid");
  ASSERT_TRUE(ExportMidi(song_, path.c_str(), 2));
  SmfFile file = ReadSmf(ReadFileBytes(path));
  ASSERT_EQ(file.error, "");
  std::ostringstream ours;
  for (size_t t = 0; t < file.tracks.size(); ++t) {
    // Same fields and order as the script prints, so the two texts can be compared whole.
    for (const NoteSpan& n : NotesOf(file.tracks[t])) {
      ours << t << ' ' << n.on << ' ' << n.off << ' ' << n.note << ' ' << n.velocity << '\n';
    }
  }
  const std::string script = folder.File("list_notes.py");
  std::FILE* out = std::fopen(script.c_str(), "w");
  ASSERT_NE(out, nullptr);
  std::fputs(LIST_NOTES, out);
  // Closed before the interpreter starts, as buffered text might not have reached the file yet.
  std::fclose(out);
  // Sending stderr along puts a Python traceback into the compared text, where the failure message
  // shows it.
  EXPECT_EQ(Output(std::string(PYTHON) + " " + script + " " + path + " 2>&1"), ours.str());
  // Two empty lists would be equal as well, so this floor proves that notes were listed.
  EXPECT_GT(ours.str().size(), 1000u);
}

}  // namespace
