/*
 * Shows a table of used and free numbers for each track, with an OK button that closes it. The
 * rows are computed once from the song in the constructor, so an open window does not follow later
 * changes.
 */
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "dialogs/gui/small_dialogs.h"
#include "dialogs/memory_usage_dialog.h"

namespace {

// Read-only rather than disabled, so the number can still be selected and copied.
QLineEdit* NumberField(int value, const QString& name, QWidget* parent) {
  auto* field = new QLineEdit(QString::number(value), parent);
  field->setObjectName(name);
  field->setReadOnly(true);
  field->setAlignment(Qt::AlignRight);
  field->setMaximumWidth(64);
  return field;
}

}  // namespace

MemoryUsageWindow::MemoryUsageWindow(QWidget* owner) : QDialog(owner) {
  setObjectName("memory_usage");
  setWindowTitle("Memory Usage");
  auto* grid = new QGridLayout(this);
  // Melody tracks on the left, drum tracks on the right, as in the track bar.
  for (int side = 0; side < 2; ++side) {
    grid->addWidget(new QLabel("Used", this), 0, side * 3 + 1);
    grid->addWidget(new QLabel("Free", this), 0, side * 3 + 2);
  }
  const auto rows = MemoryUsageRows(TheSong());
  for (int t = 0; t < TRACK_COUNT; ++t) {
    const PoolUsageRow& row = rows[size_t(t)];
    int line = 1 + t % 8, column = (t / 8) * 3;
    grid->addWidget(new QLabel(QString::fromStdString(row.label), this), line, column);
    grid->addWidget(NumberField(row.used, QString("used_%1").arg(t), this), line, column + 1);
    grid->addWidget(NumberField(row.free, QString("free_%1").arg(t), this), line, column + 2);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  // Row 9 is the first one below the heading and eight track rows; the buttons span all six
  // columns.
  grid->addWidget(buttons, 9, 0, 1, 6);
}
