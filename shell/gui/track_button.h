// A track button of the track bar: the track's image, on the highlight colour
// while it is the current track. Drawn by itself, since a style sheet per
// button (sixteen of them) cost more than the rest of the bar to set up.
#pragma once

#include <QPushButton>

class TrackButton : public QPushButton {
 public:
  TrackButton(const QString& text, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
