// Keeps the three bars clear of the piano roll and every window on a screen.
// Whenever the main window is shown, maximised, restored, resized or moved, and when
// a bar is shown or hidden, it asks PlaceBars (shell/bar_places.h) where the
// bars go, sizes the main window's bar strip and puts them there; and it
// keeps the main window's frame, and its least size, inside its screen.
#pragma once

#include <optional>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>

class MainWindow;
class ToolWindow;

class BarKeeper : public QObject {
  Q_OBJECT
 public:
  BarKeeper(MainWindow* main, std::vector<ToolWindow*> bars, bool docked);
  ~BarKeeper() override;
  // Docked bars live in the main window's strip; floating ones are windows.
  void SetDocked(bool docked);
  // Places everything at once (and keeps the main window on its screen); the
  // events above do it after a short pause.
  void PlaceNow();
  // Where a bar is saved at quit: where it is, or, while it waits in the
  // strip for room outside, where it was before it went there.
  QPoint SavedPosition(const ToolWindow* bar) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Bar {
    ToolWindow* window;
    std::optional<QPoint> strip_spot;  // where the keeper put it in the strip
    QPoint home;                       // where it was before
    bool Waiting() const;              // still at its strip spot
  };
  void Place(bool keep_main_on_screen);
  void KeepMainWindowOnScreen();
  void Schedule();

  MainWindow* main_;
  std::vector<Bar> bars_;
  bool docked_;
  QSize least_;                       // the main window's own least size
  bool keep_main_on_screen_ = false;  // a pause is due after more than a move
  QTimer settle_;
};
