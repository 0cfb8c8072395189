/*
 * Replaces two of the platform style's standard icons with an icon whose engine fetches the real
 * one on the first paint, pixmap or size request. All other icons pass straight through the proxy.
 * UseProgramStyle puts the style in place for the whole application.
 */
#include "shell/gui/program_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

namespace {

// A standard icon of `style`, fetched from it on first use.
class DeferredIconEngine : public QIconEngine {
 public:
  DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which)
      : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  // A copy made after the fetch carries the icon along; one made before it fetches for itself.
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  // The flag, not a null test on icon_, marks the fetch as done, so a style that returns an empty
  // icon is asked only once.
  const QIcon& Icon() {
    if (!fetched_) {
      icon_ = style_->standardIcon(which_);
      fetched_ = true;
    }
    return icon_;
  }

  // Not owned: the style must outlive every icon that has yet to fetch.
  const QStyle* style_;
  QStyle::StandardPixmap which_;
  QIcon icon_;
  bool fetched_ = false;
};

}  // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                 const QWidget* widget) const {
  // The option and widget are not handed on, since they may be gone by the time the icon is drawn.
  if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
    return QIcon(new DeferredIconEngine(baseStyle(), which));
  return QProxyStyle::standardIcon(which, option, widget);
}

void UseProgramStyle() {
  // A repeated call finds the style in place and does nothing. The application takes ownership of
  // the new one.
  if (!dynamic_cast<ProgramStyle*>(QApplication::style())) QApplication::setStyle(new ProgramStyle);
}
