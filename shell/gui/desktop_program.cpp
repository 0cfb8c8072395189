#include "shell/gui/desktop_program.h"

#include <unistd.h>

#include <cstdio>

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>

#include "base/message_box.h"
#include "base/preferences.h"
#include "dialogs/gui/audio_export_window.h"
#include "kantiva_version.h"
#include "model/song.h"
#include "shell/accelerators.h"
#include "shell/command_routing.h"
#include "shell/first_start_layout.h"
#include "shell/gui/copy_bar.h"
#include "shell/gui/key_codes.h"
#include "shell/gui/main_window.h"
#include "shell/gui/player_bar.h"
#include "shell/gui/program_style.h"
#include "shell/gui/screen_areas.h"
#include "shell/gui/track_bar.h"
#include "shell/gui/view_canvas.h"
#include "shell/lifecycle.h"
#include "shell/player.h"
#include "shell/recovery.h"
#include "shell/sound_watch.h"
#include "sound/transport.h"
#include "view/back_buffer_ahead.h"
#include "view/view_host.h"

namespace {

// How often the window looks at the sequencer's latest position while playing.
constexpr int PLAYBACK_DISPLAY_INTERVAL_MS = 4;
// How often, after start-up, the window asks whether the sound card is open.
constexpr int SOUND_DEVICE_CHECK_INTERVAL_MS = 5;
// How often it asks whether the look for left-over recovery copies is over.
constexpr int LEFTOVER_COPIES_CHECK_INTERVAL_MS = 20;

// Before the window is first shown its frame is not known yet; this much room
// is kept for the title bar a window manager adds.
constexpr int TITLE_BAR_ALLOWANCE = 32;

}  // namespace

FirstPaintHook::FirstPaintHook(std::function<void()> after) : after_(std::move(after)) {}

bool FirstPaintHook::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Paint && !seen_) {
    seen_ = true;
    QTimer::singleShot(0, this, after_);
  }
  return false;
}

DesktopProgram::DesktopProgram() {
  playback_display_.setTimerType(Qt::PreciseTimer);
  recovery_timer_.setSingleShot(true);
}

DesktopProgram::~DesktopProgram() {
  interruption_watch_.reset();
  qApp->removeEventFilter(this);
  playback_display_.stop();
  sound_device_check_.stop();
  sound_device_watch_.stop();
  leftover_copies_check_.stop();
  recovery_timer_.stop();
  ShutdownReleases();
  TheSong().SetHost(nullptr);
  SetRollHost(nullptr);
  ui_.Uninstall();
  SetMessageSink(nullptr);
  ui_.bars.SetBarKeeper(nullptr);
  bar_keeper_.reset();
  delete windows_.main_window;  // owns the three bars
}

void DesktopProgram::Start(const std::string& command_line) {
  interruption_watch_ = std::make_unique<InterruptionWatch>([] { InterruptionSequence(); });
  const Settings& settings = StartupBeforeWindows();
  UseProgramStyle();
  windows_.main_window = new MainWindow;
  message_sink_ = std::make_unique<MessageBoxSink>(windows_.main_window);
  ui_.Install();
  SetRollHost(&roll_host_);
  SetMessageSink(message_sink_.get());
  TheSong().SetHost(&song_host_);
  song_host_.HoldVoices();
  connect(&recovery_timer_, &QTimer::timeout, this, [] { RecoveryTimerFired(); });
  ui_.main_window.SetRecoveryTimer([this](int delay_ms) { recovery_timer_.start(delay_ms); });
  ui_.bars.SetWindowPlacesReset([this] { ResetWindowPlaces(); });
  if (settings.window_saved) {
    QSize least = windows_.main_window->minimumSize();
    QRect placed = RestoredGeometry(
        {settings.window_left, settings.window_top, settings.window_width, settings.window_height},
        FrameMarginsOf(windows_.main_window), {least.width(), least.height()});
    windows_.main_window->move(placed.topLeft());
    windows_.main_window->resize(placed.size());
  }
  QSize screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->size() : QSize();
  StartupAfterMainWindow(screen.width(), screen.height());
  // A first start lays the main window out around the bars' sizes; saved
  // places need them only once the bars are shown, after the first paint.
  if (!settings.window_saved) {
    CreateBars();
    LayOutFirstStart();
  }
  MakeCanvasPictureAhead();
  StartupAfterBars();
  ShowMainWindow();
  StartupAfterShow(command_line);
  connect(&sound_device_check_, &QTimer::timeout, this, [this] {
    if (!CheckSoundDevice()) return;
    sound_device_check_.stop();
    sound_device_watch_.start(SOUND_DEVICE_WATCH_INTERVAL_MS);
  });
  connect(&sound_device_watch_, &QTimer::timeout, this, [] { WatchSoundDevice(); });
  sound_device_check_.start(SOUND_DEVICE_CHECK_INTERVAL_MS);
  // Stopped before the offer, whose questions run event loops of their own.
  connect(&leftover_copies_check_, &QTimer::timeout, this, [this] {
    if (!LeftoverScanFinished()) return;
    leftover_copies_check_.stop();
    OfferLeftoverCopies();
  });
  qApp->installEventFilter(this);
  // Watched on the piano roll itself, after the application's filters, so
  // the paint is finished and on the screen when the rest of the start-up runs.
  first_paint_hook_ = std::make_unique<FirstPaintHook>([this] { FinishStart(); });
  windows_.main_window->Canvas()->installEventFilter(first_paint_hook_.get());
  connect(&playback_display_, &QTimer::timeout, this, [] { ShowPlaybackProgress(); });
  playback_display_.setInterval(PLAYBACK_DISPLAY_INTERVAL_MS);
  ui_.main_window.SetPlaybackWatcher([this](bool running) {
    if (running) {
      playback_display_.start();
    } else {
      playback_display_.stop();
      ShowPlaybackProgress();  // the last position the sequencer left
    }
  });
}

void DesktopProgram::CreateBars() {
  windows_.player_bar = new PlayerBar(windows_.main_window);
  windows_.track_bar = new TrackBar(windows_.main_window);
  windows_.copy_bar = new CopyBar(windows_.main_window);
  ui_.bars.BarsMade();
  windows_.track_bar->RestoreAt(TheSettingsFile().startup_settings.track_bar);
  windows_.player_bar->RestoreAt(TheSettingsFile().startup_settings.player_bar);
  windows_.copy_bar->RestoreAt(TheSettingsFile().startup_settings.copy_bar);
}

void DesktopProgram::LayOutFirstStart() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  MainWindow* main = windows_.main_window;
  QRect area = screen->availableGeometry();
  WindowSize minimum{std::max(main->minimumWidth(), main->menuBar()->sizeHint().width()),
                     main->minimumHeight()};
  // What a first start knows of the frame, before the window is shown:
  // nothing but room for a title bar. Reset Window Places assumes no more, so
  // it lays the windows out exactly as a first start does.
  const FrameMargins frame{0, TITLE_BAR_ALLOWANCE, 0, 0};
  ToolWindow* bars[] = {windows_.player_bar, windows_.track_bar, windows_.copy_bar};
  std::vector<WindowSize> sizes;
  for (ToolWindow* bar : bars) {
    QSize size = bar->sizeHint().expandedTo(bar->minimumSizeHint());
    sizes.push_back({size.width(), size.height()});
  }
  FirstStartPlaces places = FirstStartLayout({area.left(), area.top(), area.width(), area.height()},
                                             minimum, frame, sizes);
  main->move(places.main.left, places.main.top);
  main->resize(places.main.width, places.main.height);
  for (size_t i = 0; i < places.bars.size(); ++i)
    bars[i]->PlaceAt(places.bars[i].left, places.bars[i].top);
}

void DesktopProgram::MakeCanvasPictureAhead() {
  if (TheSettingsFile().startup_settings.window_state == 1)
    return;  // a maximised window's size comes with its showing
  MainWindow* main = windows_.main_window;
  const int width = main->width() - main->VerticalBar()->sizeHint().width();
  const int height = main->height() - main->menuBar()->sizeHint().height() -
                     main->HorizontalBar()->sizeHint().height();
  StartBackBufferAhead(width, height);
}

void DesktopProgram::ResetWindowPlaces() {
  if (!windows_.player_bar) return;
  if (windows_.main_window->isMaximized() || windows_.main_window->isFullScreen())
    windows_.main_window->showNormal();
  LayOutFirstStart();
  if (bar_keeper_) bar_keeper_->PlaceNow();
}

void DesktopProgram::ShowMainWindow() {
  if (TheSettingsFile().startup_settings.window_state == 1)
    windows_.main_window->showMaximized();
  else
    windows_.main_window->show();
  KeepOnScreen(windows_.main_window);
  windows_.main_window->Canvas()->repaint();
}

void DesktopProgram::FinishStart() {
  if (start_finished_) return;
  start_finished_ = true;
  // Not within the input that may have brought us here: the offer of a
  // recovery copy asks a question.
  QTimer::singleShot(0, this, [this] {
    StartupAfterFirstPaint();
    leftover_copies_check_.start(LEFTOVER_COPIES_CHECK_INTERVAL_MS);
  });
  song_host_.ReleaseVoices();
  if (!windows_.player_bar) CreateBars();
  bar_keeper_ = std::make_unique<BarKeeper>(
      windows_.main_window,
      std::vector<ToolWindow*>{windows_.player_bar, windows_.track_bar, windows_.copy_bar},
      DockBars != 0);
  ui_.bars.SetBarKeeper(bar_keeper_.get());
  ui_.bars.SetMainWindowShown(true);
  windows_.player_bar->show();
  windows_.track_bar->show();
  windows_.copy_bar->setVisible(TheToolWindows().copy_bar_shown != 0);
  // The desktop matches the window to the installed entry and icon; run from
  // the build folder the icon theme has no such icon and Qt's default stays.
  QApplication::setWindowIcon(QIcon::fromTheme(KANTIVA_APP_ID));
}

bool DesktopProgram::IsInput(const QEvent* event) const {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::DragEnter: return true;
    default: return false;
  }
}

int DesktopProgram::Run() { return ui_.main_window.MessageLoopEnded() ? 0 : QApplication::exec(); }

void DesktopProgram::EndProcessNow(int code) {
  delete RunningAudioExport();
  std::fflush(nullptr);
  _exit(code);
}

// The shortcut table sees every key press of the main window and the bars
// first, as long as no dialog is open, except the piano roll's piano keys. A press it takes goes no further, so a
// propagated press never reaches it twice.
bool DesktopProgram::eventFilter(QObject* watched, QEvent* event) {
  if (!start_finished_ && IsInput(event)) FinishStart();
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
      QApplication::activeModalWidget())
    return false;
  QWidget* window = static_cast<QWidget*>(watched)->window();
  if (window != windows_.main_window && window != windows_.player_bar &&
      window != windows_.track_bar && window != windows_.copy_bar)
    return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // The playable keyboard's keys and the track keys are known by position, so
  // on every layout they lie apart and the piano keeps its shape.
  if (window == windows_.main_window && IsPianoPress(*key)) return false;
  int command = TranslateAccelerator(KeyCodeOf(*key), ModifiersOf(*key));
  if (command == 0) return false;
  OnCommand(command);
  return true;
}
