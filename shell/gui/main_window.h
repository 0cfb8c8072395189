// The main window: the menu bar, the piano roll with its two scroll bars, the
// close box and dropped files.
#pragma once

#include <vector>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMultiMap>
#include <QScrollBar>

#include "shell/menu_bar.h"
#include "view/geometry.h"

class ViewCanvas;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow();
  ViewCanvas* Canvas() const { return canvas_; }
  QScrollBar* HorizontalBar() const { return horizontal_; }
  QScrollBar* VerticalBar() const { return vertical_; }

  // Menu items by command number (some numbers label several items).
  QList<QAction*> MenuActions(int command) const { return actions_.values(command); }
  QAction* MenuAction(int command) const { return actions_.value(command, nullptr); }
  // Top-level menus by position, the inert "|" item included.
  QAction* TopMenu(int position) const;
  void SetMenuItemText(int command, const QString& text);
  void EnableMenuItem(int command, bool enabled);
  void CheckMenuItem(int command, bool checked);
  void AcceptDroppedFiles(bool accept) { accepting_drops_ = accept; }
  void ShowScrollBar(bool horizontal, const ScrollBarState& state);
  // The room kept below the roll and its scroll bars for the tool bars
  // (shell/gui/bar_keeper.h); docked bars are its children.
  QWidget* BarStrip() const { return bar_strip_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildMenuBar();
  void AddEntries(QMenu* menu, const std::vector<MenuEntry>& entries);
  QAction* AddItem(QMenu* menu, const MenuEntry& entry);
  void OnScrollAction(bool horizontal, int action);

  QStyle* menu_style_ = nullptr;  // shared by every menu, owned by the window
  ViewCanvas* canvas_ = nullptr;
  QScrollBar* horizontal_ = nullptr;
  QScrollBar* vertical_ = nullptr;
  QWidget* bar_strip_ = nullptr;
  QMultiMap<int, QAction*> actions_;
  std::vector<QAction*> top_menus_;
  bool accepting_drops_ = true;
};
