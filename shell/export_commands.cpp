/*
 * The MIDI export does all its steps in one call, from the proposed name to the message about the
 * result; the audio export is only started here and goes on by itself.
 */
#include "shell/export_commands.h"

#include <string>

#include "base/catalogue_ids.h"
#include "base/message_box.h"
#include "dialogs/midi_export_dialog.h"
#include "files/midi_export.h"
#include "files/midi_options.h"
#include "model/song.h"
#include "shell/dialogs_ui.h"
#include "shell/document.h"
#include "shell/file_choosers_ui.h"
#include "shell/file_messages.h"

void ExportMidiCommand() {
  std::string path = ProposeMidiPath(TheDocument().song_path);
  int result = TheFileChoosers().ChooseMidiPath(TEXT_MIDI_CHOOSER_TITLE, path);
  if (result == CHOOSE_CANCELLED) return;
  // Answering No ends the whole export; the chooser is not shown again.
  if (result == CHOOSE_EXISTS && ShowMessage(nullptr, TEXT_OVERWRITE, CAPTION_FILE_EXISTS,
                                             MSG_YESNO | MSG_ICONWARNING) == MSG_RESULT_NO)
    return;
  ShowFileResult(ExportMidi(TheSong(), path.c_str(), TheMidiOptions().midi_repeat));
}

void ExportAudioCommand() { TheDialogs().StartAudioExport(); }
