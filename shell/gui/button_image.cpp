/*
 * Turns the view's pixel buffers into Qt images and puts them on push buttons.
 */
#include "shell/gui/button_image.h"

#include "view/themes.h"

QImage ImageOfBuffer(const PixelBuffer& buffer) {
  if (buffer.Empty()) return QImage();
  // Wraps the buffer's memory without copying it. A row takes width * 4 bytes, so 16 pixels need
  // 64.
  QImage view(reinterpret_cast<const uchar*>(buffer.pixels.data()), buffer.width, buffer.height,
              buffer.width * 4, QImage::Format_RGB32);
  return view.copy();  // the buffer may go away before the image
}

void SetButtonImage(QPushButton* button, const char* name, int width, int height) {
  PixelBuffer image = LoadButtonImage(name, width, height);
  if (image.Empty()) {
    // Removes an earlier picture, so a failed load does not leave a stale one showing.
    button->setIcon(QIcon());
    return;
  }
  button->setIcon(QIcon(QPixmap::fromImage(ImageOfBuffer(image))));
  button->setIconSize(QSize(width, height));
}

QPushButton* MakeImageButton(QWidget* parent, const char* name, int width, int height,
                             const QString& tooltip) {
  auto* button = new QPushButton(parent);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFlat(true);
  // One pixel wider than the image on each side: a 20 by 20 image gives a 22 by 22 button.
  button->setFixedSize(width + 2, height + 2);
  button->setToolTip(tooltip);
  button->setAccessibleName(tooltip);
  SetButtonImage(button, name, width, height);
  return button;
}
