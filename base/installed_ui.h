// A host a layer reaches upward through (a part of the window layer, the
// view's or the roll's host): the one the desktop program installed, or a
// do-nothing one, which is what the headless tests of the logic want.
#pragma once

template <class Ui>
class InstalledUi {
 public:
  Ui& Get() { return *current_; }
  // Installs `ui` (null restores the do-nothing one); returns the previous one.
  Ui* Install(Ui* ui) {
    Ui* previous = current_ == &quiet_ ? nullptr : current_;
    current_ = ui ? ui : &quiet_;
    return previous;
  }

 private:
  Ui quiet_;
  Ui* current_ = &quiet_;
};
