// One part of the window layer as the shell sees it: the part the desktop
// program installed, or a do-nothing one, which is what the headless tests of
// the logic want.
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
