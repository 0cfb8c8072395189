/*
 * Asks for a MIDI file's path in a Qt save dialog that has an options panel built into its layout.
 * The panel starts from OpenMidiOptionsPanel, its buttons change the eight program lists in place,
 * and Values() reads the controls back. Only an accepted dialog passes those values to
 * ConfirmMidiOptionsPanel and overwrites `path`.
 */
#include "dialogs/gui/midi_export_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "base/catalogue.h"
#include "base/catalogue_ids.h"
#include "dialogs/gui/catalogue_filters.h"
#include "dialogs/gui/chooser_fit.h"
#include "dialogs/midi_export_dialog.h"
#include "model/song.h"

namespace {

QString Latin1(const std::string& text) {
  return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The options panel (the controls of the classic template 232), kept in step
// with a MidiOptionsPanel.
class MidiOptionsWidget : public QWidget {
 public:
  explicit MidiOptionsWidget(const MidiOptionsPanel& values) {
    setObjectName("midi_options");
    auto* grid = new QGridLayout(this);
    repeat_ = AddField(grid, 0, "&Repeat Count:", values.repeat, "repeat_count");
    // Up to twelve digits. No digits at all is valid too, so Values() can return an empty repeat
    // count.
    repeat_->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]{0,12}"), repeat_));
    title_ = AddField(grid, 1, "&Title:", values.title, "title");
    author_ = AddField(grid, 2, "&Copyright Notice:", values.author, "copyright");
    auto* hint = new QLabel(
        "Please write the letter (C), the year of publication, and the name of the copyright holder.");
    hint->setWordWrap(true);
    grid->addWidget(hint, 3, 1);
    grid->addWidget(ProgramGroup(values), 4, 0, 1, 2);
    octave_ = new QCheckBox("Write notes an &octave low, as earlier exports did");
    octave_->setObjectName("octave_as_written_before");
    octave_->setChecked(values.octave_as_written_before);
    grid->addWidget(octave_, 5, 0, 1, 2);
  }

  MidiOptionsPanel Values() const {
    MidiOptionsPanel v;
    v.repeat = repeat_->text().toLatin1().toStdString();
    v.title = title_->text().toLatin1().toStdString();
    v.author = author_->text().toLatin1().toStdString();
    // The list position is the program value itself, because ProgramGroup adds the names in order
    // from 0.
    for (int i = 0; i < 8; ++i) v.programs[size_t(i)] = lists_[i]->currentIndex();
    v.octave_as_written_before = octave_->isChecked();
    return v;
  }

 private:
  QLineEdit* AddField(QGridLayout* grid, int row, const char* label, const std::string& text,
                      const char* name) {
    auto* field = new QLineEdit(Latin1(text));
    field->setObjectName(name);
    field->setMaxLength(MIDI_TEXT_TYPED_MAX);
    auto* caption = new QLabel(label);
    // Lets Alt with the caption's underlined letter move the focus to the field.
    caption->setBuddy(field);
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    return field;
  }

  QGroupBox* ProgramGroup(const MidiOptionsPanel& values) {
    auto* group = new QGroupBox("&Program change specification:");
    auto* grid = new QGridLayout(group);
    QStringList names;
    for (int p = 0; p < GM_PROGRAM_COUNT; ++p) names << Latin1(GeneralMidiProgramName(p));
    for (int i = 0; i < 8; ++i) {
      lists_[i] = new QComboBox;
      lists_[i]->setObjectName(QString("program_%1").arg(i + 1));
      lists_[i]->addItems(names);
      lists_[i]->setCurrentIndex(values.programs[size_t(i)]);
      // Two blocks of four rows, each a number and its list: i = 5 is shown as 6 in row 1, columns
      // 2 and 3.
      grid->addWidget(new QLabel(QString::number(i + 1)), i % 4, (i / 4) * 2);
      grid->addWidget(lists_[i], i % 4, (i / 4) * 2 + 1);
    }
    auto* buttons = new QHBoxLayout;
    AddButton(buttons, "Set all to 1", "set_all_to_1",
              [](MidiOptionsPanel& v) { SetAllProgramsToFirst(v); });
    AddButton(buttons, "All [16:Organ]", "all_16",
              [](MidiOptionsPanel& v) { SetAllPrograms(v, 16); });
    AddButton(buttons, "All [80: Square Wave]", "all_80",
              [](MidiOptionsPanel& v) { SetAllPrograms(v, 80); });
    AddButton(buttons, "Random", "random", [](MidiOptionsPanel& v) { SetRandomPrograms(v); });
    // Rows 0 to 3 hold the lists, so the buttons go in row 4 across all four columns.
    grid->addLayout(buttons, 4, 0, 1, 4);
    return group;
  }

  template <typename Change>
  void AddButton(QHBoxLayout* row, const char* text, const char* name, Change change) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    // Keeps Enter in the file dialog from pressing this button.
    button->setAutoDefault(false);
    row->addWidget(button);
    // `change` is captured by value because it is called long after AddButton has returned. It
    // works on a fresh reading of the controls, and only the programs are written back, so the
    // typed texts and the octave box stay as they are.
    connect(button, &QPushButton::clicked, this, [this, change] {
      MidiOptionsPanel v = Values();
      change(v);
      for (int i = 0; i < 8; ++i) lists_[i]->setCurrentIndex(v.programs[size_t(i)]);
    });
  }

  QLineEdit* repeat_;
  QLineEdit* title_;
  QLineEdit* author_;
  QComboBox* lists_[8];
  QCheckBox* octave_;
};

}  // namespace

bool ChooseMidiPathWindow(QWidget* owner, int title_id, std::string& path) {
  QFileDialog dialog(owner, QString::fromLatin1(CatalogueText(title_id)));
  dialog.setObjectName("midi_export_dialog");
  // A native dialog has no Qt layout that could take the panel.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(FiltersOfCatalogueList(TEXT_MIDI_FILTERS));
  dialog.setDefaultSuffix("mid");
  // "/music/a.mid" opens /music with a.mid as the name. A relative or empty path leaves the dialog
  // in its own starting folder.
  QFileInfo proposed(QFile::decodeName(path.c_str()));
  if (proposed.isAbsolute()) dialog.setDirectory(proposed.absolutePath());
  dialog.selectFile(proposed.fileName());
  // Made without a parent; adding it to the dialog's grid makes the dialog its owner.
  auto* panel = new MidiOptionsWidget(OpenMidiOptionsPanel(TheSong()));
  // Qt's own dialog lays itself out on a grid: the panel takes a row under it.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
    grid->addWidget(panel, grid->rowCount(), 0, 1, -1);
  // Comes after the panel is in place, since the panel makes the dialog taller.
  FitToScreen(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  // The panel belongs to the dialog, so its values have to be read before the function returns and
  // destroys both.
  ConfirmMidiOptionsPanel(panel->Values());
  // encodeName reverses the decodeName above, so the caller gets the path back as file system
  // bytes.
  path =
      QFile::encodeName(QFileInfo(dialog.selectedFiles().first()).absoluteFilePath()).toStdString();
  return true;
}
