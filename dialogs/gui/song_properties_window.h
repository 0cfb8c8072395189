// The Song Properties window: the tempo with its BPM converter, the loop, the
// display grid and the melody tracks' frequency and "Pi". What the controls
// do is SongPropertiesDialog's; the window copies between the two.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>

#include "dialogs/song_properties.h"

class SongPropertiesWindow : public QDialog {
  Q_OBJECT
 public:
  explicit SongPropertiesWindow(QWidget* parent);
  // Controls by their ids: the number fields, the buttons and boxes (OK is
  // 1, Cancel 2); null for an unknown id.
  QLineEdit* Field(int id) const { return fields_.value(id, nullptr); }
  QAbstractButton* Button(int id) const { return buttons_.value(id, nullptr); }
  QListWidget* GridList() const { return grid_list_; }

  void accept() override;

 private:
  QWidget* BuildTempo();
  QWidget* BuildLoop();
  QWidget* BuildGrid();
  QWidget* BuildFrequencies();
  void SetTabOrder();
  QLineEdit* AddField(int id, QWidget* parent, int max_chars);
  QAbstractButton* AddButton(int id, QAbstractButton* button);
  // Controls into the dialog's fields, and back.
  void Collect();
  void ShowFields();

  SongPropertiesDialog dialog_;
  QMap<int, QLineEdit*> fields_;
  QMap<int, QAbstractButton*> buttons_;
  QListWidget* grid_list_ = nullptr;
};
