// The program's style: the platform's own, except that the menu bar's
// overflow button gets its icon only when it is first drawn. Asked for as the
// menu bar is made, that icon loaded every image-format plugin Qt has, the
// larger part of making the main window, for a button that shows only when
// the window is too narrow for its menus.
#pragma once

#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Sets the program's style on the application, once.
void UseProgramStyle();
