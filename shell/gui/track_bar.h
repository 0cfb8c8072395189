// The track bar: track buttons, the sixteen mute boxes and their group
// toggles, Solo, the loupes, and the track and Wait fields.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

#include "shell/gui/tool_window.h"

class TrackBar : public ToolWindow {
  Q_OBJECT
 public:
  explicit TrackBar(QWidget* owner);
  void SetWait(const QString& text);
  // The track field and the checked track button: `text` is the track's letter.
  void SetTrack(const QString& text);
  void SetMuteBox(int track, bool ticked);
  // The track buttons', Solo's and the loupes' images, also after a theme change.
  void SetTrackBarImages();
  // A control by its id (buttons and check boxes), null for an unknown id.
  QAbstractButton* Control(int id) const;
  QString WaitText() const { return wait_field_->text(); }
  QString TrackText() const { return track_field_->text(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildTrackRows();
  QWidget* BuildSideColumn();
  QPushButton* AddCommandButton(int id, const QString& text, QWidget* parent);
  QPushButton* AddCommandButton(int id, QPushButton* button);
  void ShowCurrentTrack();

  QMap<int, QAbstractButton*> controls_;
  QCheckBox* mute_boxes_[16] = {};
  QLineEdit* wait_field_ = nullptr;
  QLineEdit* track_field_ = nullptr;
  int current_track_ = 0;  // by position in TRACK_LETTERS, -1 for none
};
