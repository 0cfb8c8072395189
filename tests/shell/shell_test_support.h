// Fakes of the window layer and the message boxes for the shell logic tests.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/message_box.h"
#include "shell/bars_ui.h"
#include "shell/command_ids.h"
#include "shell/copy_bar_text.h"
#include "shell/dialogs_ui.h"
#include "shell/file_choosers_ui.h"
#include "shell/main_window_ui.h"
#include "shell/menus_ui.h"
#include "view/view_host.h"

// Remembers what the shell asked of the windows, through each of their
// interfaces.
class RecordingUi : public MainWindowUi,
                    public MenusUi,
                    public BarsUi,
                    public DialogsUi,
                    public FileChoosersUi {
 public:
  // Each setter hands back the interface that was installed before, so building the object swaps
  // all five at once and keeps what the destructor needs to undo it.
  RecordingUi()
      : previous_main_(SetMainWindowUi(this)),
        previous_menus_(SetMenusUi(this)),
        previous_bars_(SetBarsUi(this)),
        previous_dialogs_(SetDialogsUi(this)),
        previous_choosers_(SetFileChoosersUi(this)) {}
  // Puts the earlier interfaces back. When two of these objects exist at once, destroy them in
  // reverse order of creation: the later one remembers the earlier one and would otherwise install
  // a destroyed object.
  ~RecordingUi() override {
    SetMainWindowUi(previous_main_);
    SetMenusUi(previous_menus_);
    SetBarsUi(previous_bars_);
    SetDialogsUi(previous_dialogs_);
    SetFileChoosersUi(previous_choosers_);
  }

  void SetTitle(const std::string& text) override { title = text; }
  // Counts a repaint when its left and right edges match the note area's columns exactly. The rows
  // are not compared, so a strip of the note area counts too, while an area of another width does
  // not.
  void Repaint(const PixelRect& area) override {
    const PixelRect note_area = NoteAreaColumns();
    if (area.left == note_area.left && area.right == note_area.right) ++note_area_repaints;
  }
  void FocusMainWindow() override { ++focus_requests; }
  // The maps keep the last value per command. A command the shell never touched has no entry, so
  // look with find or count when "never set" must differ from "set to false": operator[] would add
  // a false or empty entry.
  void SetMenuItemText(int command, const std::string& text) override { menu_text[command] = text; }
  void EnableMenuItem(int command, bool enabled) override { menu_enabled[command] = enabled; }
  void CheckMenuItem(int command, bool checked) override { menu_checked[command] = checked; }
  void EnableTopMenu(int position, bool enabled) override { top_menu_enabled[position] = enabled; }
  void AcceptDrops(bool accept) override { drops_accepted = accept; }
  void SetTrackBarWait(const std::string& text) override { wait_field = text; }
  void SetTrackBarTrack(const std::string& text) override { track_field = text; }
  void SetMuteBox(int track, bool ticked) override { mute_box[track] = ticked; }
  void SetPlayerPosition(const std::string& measure, const std::string& step) override {
    player_measure = measure;
    player_step = step;
  }
  void ShowCopyBar(bool shown) override { copy_bar_visible = shown; }
  void SetCopyBarHint(const std::string& text) override { copy_bar_hint = text; }
  void SetCopyBarStatusText(const std::string& text) override { copy_bar_status_text = text; }
  void EndMessageLoop() override { loop_ended = true; }
  // On entry `path` holds the place to start from, so it is recorded before the choice overwrites
  // it. On cancelling, `path` stays as the caller passed it.
  int ChooseOpenPath(int title_id, std::string& path) override {
    chooser_titles.push_back(title_id);
    open_start_folders.push_back(path);
    if (open_choice.empty()) return CHOOSE_CANCELLED;
    path = open_choice;
    return CHOOSE_OK;
  }
  // Counts the call even when the user cancels; in that case neither `path` nor the octave flag is
  // written.
  int ChooseMidiImportPath(std::string& path, bool& octave_as_written_before) override {
    ++midi_import_choosers;
    if (midi_import_choice.empty()) return CHOOSE_CANCELLED;
    path = midi_import_choice;
    octave_as_written_before = midi_import_earlier_octave;
    return CHOOSE_OK;
  }
  // Works like ChooseOpenPath, but keeps just the latest proposal instead of a list.
  int ChooseSavePath(int title_id, std::string& path) override {
    chooser_titles.push_back(title_id);
    proposed_save_path = path;
    if (save_choice.empty()) return CHOOSE_CANCELLED;
    path = save_choice;
    return CHOOSE_OK;
  }

  std::string title;
  int note_area_repaints = 0;
  int focus_requests = 0;
  std::map<int, std::string> menu_text;
  std::map<int, bool> menu_enabled;
  std::map<int, bool> menu_checked;
  std::map<int, bool> top_menu_enabled;
  // Starts as true, so a test that finds false knows the shell asked for it.
  bool drops_accepted = true;
  std::string wait_field;
  std::string track_field;
  std::map<int, bool> mute_box;
  std::string player_measure;
  std::string player_step;
  bool copy_bar_visible = false;
  std::string copy_bar_hint;
  std::string copy_bar_status_text;
  bool loop_ended = false;
  // Titles of the open and save choosers together, in the order they were asked for. The MIDI
  // import passes no title and has its own counter.
  std::vector<int> chooser_titles;
  std::string open_choice;  // "" = the user cancels
  std::vector<std::string> open_start_folders;
  // Empty cancels, as with the open choice.
  std::string save_choice;
  std::string proposed_save_path;
  int midi_import_choosers = 0;
  std::string midi_import_choice;  // "" = the user cancels
  bool midi_import_earlier_octave = false;

 private:
  // Borrowed pointers, never deleted here: whatever was installed before must outlive this object.
  MainWindowUi* previous_main_;
  MenusUi* previous_menus_;
  BarsUi* previous_bars_;
  DialogsUi* previous_dialogs_;
  FileChoosersUi* previous_choosers_;
};

// The view's requests as the desktop program's windows answer them, recorded
// by `ui`: the status line goes through the shell, which keeps it for the copy
// bar's buttons.
class RecordingViewHost : public ViewHost {
 public:
  // Holds a reference, so the RecordingUi must outlive the host.
  explicit RecordingViewHost(RecordingUi& ui) : ui_(ui) {}
  void Invalidate(const PixelRect& area) override { ui_.Repaint(area); }
  // Plain decimal text without padding: measure 12, step 3 arrives as "12" and "3".
  void ShowViewPosition(int32_t measure, int32_t step) override {
    ui_.SetPlayerPosition(std::to_string(measure), std::to_string(step));
  }
  // The leading :: picks the shell's free function; without it the name would find this method
  // again and recurse without end. A null text becomes "" here and in the hint below, since a
  // std::string cannot be built from null.
  void SetCopyBarStatus(const char* text) override { ::SetCopyBarStatus(text ? text : ""); }
  void SetCopyBarHint(const char* text) override { ui_.SetCopyBarHint(text ? text : ""); }
  void SetZoomMenuState(bool zoom_in_enabled, bool zoom_out_enabled) override {
    ui_.EnableMenuItem(CMD_ZOOM_IN, zoom_in_enabled);
    ui_.EnableMenuItem(CMD_ZOOM_OUT, zoom_out_enabled);
  }

 private:
  RecordingUi& ui_;
};

// Answers every message box with the next scripted button and records it;
// past the script, the answer that goes on (OK, or Discard for unsaved changes).
class ScriptedMessages : public MessageSink {
 public:
  // Owns copies of the texts, because the views handed to Show need not outlive the call.
  struct Shown {
    std::string text;
    std::string caption;
    unsigned type;
  };
  // The answers are in place before the sink is installed, so a message arriving right afterwards
  // finds the script ready.
  explicit ScriptedMessages(std::vector<int> answers = {}) : answers_(std::move(answers)) {
    previous_ = SetMessageSink(this);
  }
  ~ScriptedMessages() override { SetMessageSink(previous_); }
  // Records first, then answers, so `shown` also lists the boxes past the script. With answers
  // {A}, the first call returns A and moves `next_` to 1, and the second call takes the fallback.
  // The low four bits of `type` hold the button set; the mask drops the other flags. A scripted
  // answer is not checked against the buttons the box offers.
  int Show(const void*, std::string_view text, std::string_view caption, unsigned type) override {
    shown.push_back({std::string(text), std::string(caption), type});
    if (next_ < answers_.size()) return answers_[next_++];
    return (type & 0x0f) == MSG_SAVEDISCARDCANCEL ? MSG_RESULT_DISCARD : MSG_RESULT_OK;
  }
  std::vector<Shown> shown;

 private:
  std::vector<int> answers_;
  size_t next_ = 0;
  MessageSink* previous_;
};

// A fresh folder below the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    // A writable array, since mkdtemp replaces the six X characters in place; `path_` then takes a
    // copy that outlives it.
    char pattern[] = "/tmp/kantiva-shell-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  // Joins the names and creates nothing; the test writes the file itself.
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};
