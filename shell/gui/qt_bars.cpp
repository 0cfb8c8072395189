/*
 * Stands between the shell and three bars that may not exist yet. Most setters first record the
 * value in bars_ and then pass it to the bar if there is one; BarsMade replays the record once the
 * bars are there. Docking and the copy bar's visibility are not recorded, so they act only at the
 * moment of the call.
 */
#include "shell/gui/qt_bars.h"

#include "shell/gui/bar_keeper.h"
#include "shell/gui/copy_bar.h"
#include "shell/gui/player_bar.h"
#include "shell/gui/screen_areas.h"
#include "shell/gui/track_bar.h"
#include "shell/gui/window_text.h"
#include "shell/settings.h"

void QtBars::BarsMade() { ShowBarState(); }

// A text or tick that was never set stays empty in the record, and the bar then keeps what it
// started with. The enabled flags have no such empty state and are always applied.
void QtBars::ShowBarState() {
  if (w_.track_bar) {
    if (bars_.wait) w_.track_bar->SetWait(WindowText(*bars_.wait));
    if (bars_.track) w_.track_bar->SetTrack(WindowText(*bars_.track));
    for (int t = 0; t < 16; ++t)
      if (bars_.mute[size_t(t)]) w_.track_bar->SetMuteBox(t, *bars_.mute[size_t(t)]);
    w_.track_bar->setEnabled(bars_.enabled);
  }
  if (w_.player_bar) {
    if (bars_.position)
      w_.player_bar->SetPosition(WindowText(bars_.position->first),
                                 WindowText(bars_.position->second));
    w_.player_bar->setEnabled(bars_.player_enabled);
  }
  if (w_.copy_bar) {
    if (bars_.hint) w_.copy_bar->SetHint(WindowText(*bars_.hint));
    if (bars_.status) w_.copy_bar->SetStatus(WindowText(*bars_.status));
    if (const auto& i = bars_.indicators)
      w_.copy_bar->SetIndicators(WindowText((*i)[0]), WindowText((*i)[1]), WindowText((*i)[2]));
    w_.copy_bar->setEnabled(bars_.enabled);
  }
}

void QtBars::ReloadButtonImages() {
  if (w_.player_bar) w_.player_bar->SetPlayerBarImages();
  if (w_.track_bar) w_.track_bar->SetTrackBarImages();
}

void QtBars::FillBarPlaces(Settings& s) const {
  const std::pair<ToolWindow*, ScreenPoint*> bars[] = {
      {w_.track_bar, &s.track_bar}, {w_.player_bar, &s.player_bar}, {w_.copy_bar, &s.copy_bar}};
  for (const auto& [bar, point] : bars) {
    if (!bar) continue;  // not made yet: its place stays as read
    // The keeper's answer takes precedence; the bar's own screen position serves only while no
    // keeper is set.
    QPoint at = bar_keeper_ ? bar_keeper_->SavedPosition(bar) : bar->ScreenPosition();
    // The size is needed just to form a rectangle for the conversion; only the left and top are
    // stored.
    ScreenRect saved = SavedGeometry(QRect(at, bar->size()));
    *point = ScreenPoint{saved.left, saved.top};
  }
}

// Sets the player bar's flag too, so it overrides an earlier EnablePlayerBar. To leave only the
// player bar usable, call EnableBars(false) first and EnablePlayerBar(true) after it; the other
// way round, all three end up disabled.
void QtBars::EnableBars(bool enable) {
  bars_.enabled = bars_.player_enabled = enable;
  // The casts give the three pointers one common type, which the braced list needs.
  for (QWidget* bar : {static_cast<QWidget*>(w_.player_bar), static_cast<QWidget*>(w_.track_bar),
                       static_cast<QWidget*>(w_.copy_bar)})
    if (bar) bar->setEnabled(enable);
}

void QtBars::EnablePlayerBar(bool enable) {
  bars_.player_enabled = enable;
  if (w_.player_bar) w_.player_bar->setEnabled(enable);
}

void QtBars::SetTrackBarWait(const std::string& text) {
  bars_.wait = text;
  if (w_.track_bar) w_.track_bar->SetWait(WindowText(text));
}

void QtBars::SetTrackBarTrack(const std::string& text) {
  bars_.track = text;
  if (w_.track_bar) w_.track_bar->SetTrack(WindowText(text));
}

void QtBars::SetMuteBox(int track, bool ticked) {
  // Only tracks 0 to 15 have a place in the record.
  if (track >= 0 && track < 16) bars_.mute[size_t(track)] = ticked;
  if (w_.track_bar) w_.track_bar->SetMuteBox(track, ticked);
}

void QtBars::SetPlayerPosition(const std::string& measure, const std::string& step) {
  bars_.position = {measure, step};
  if (w_.player_bar) w_.player_bar->SetPosition(WindowText(measure), WindowText(step));
}

void QtBars::DockBars(bool docked) {
  if (bar_keeper_) bar_keeper_->SetDocked(docked);
}

// Before the main window has been shown the call has no effect, so the bar cannot appear ahead of
// it.
void QtBars::ShowCopyBar(bool shown) {
  if (w_.copy_bar && main_shown_) w_.copy_bar->setVisible(shown);
}

void QtBars::SetCopyBarHint(const std::string& text) {
  bars_.hint = text;
  if (w_.copy_bar) w_.copy_bar->SetHint(WindowText(text));
}

void QtBars::SetCopyBarStatusText(const std::string& text) {
  bars_.status = text;
  if (w_.copy_bar) w_.copy_bar->SetStatus(WindowText(text));
}

void QtBars::SetCopyBarIndicators(const char* current, const char* grid, const char* drag) {
  // The record holds its own strings, so a later replay does not depend on the caller's buffers.
  // None of the three pointers may be null.
  bars_.indicators = std::array<std::string, 3>{current, grid, drag};
  if (w_.copy_bar) w_.copy_bar->SetIndicators(current, grid, drag);
}
