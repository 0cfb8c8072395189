/*
 * Edits the pan and volume of each track as text and stores them in the song on OK. The text
 * fields hold the working state: they are filled from the song at the start, the function buttons
 * and the file buttons read them into a PanVolumeFields, and changed values go back through Fill.
 * The song is written in Apply, through StorePanVolume, so Cancel drops the edits, though a file
 * already saved stays.
 */
#include "dialogs/gui/default_pan_volume_window.h"

#include <array>

#include <QBoxLayout>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "base/catalogue.h"
#include "base/catalogue_ids.h"
#include "dialogs/default_pan_volume.h"
#include "dialogs/gui/catalogue_filters.h"
#include "dialogs/gui/chooser_fit.h"
#include "dialogs/gui/dialog_control_ids.h"
#include "dialogs/gui/edit_dialog_widgets.h"
#include "files/pan_volume_file.h"

namespace {

// As many characters as OK reads; the fields scroll.
constexpr int FIELD_READ_CHARS = 31;

QLabel* Label(const char* text, QWidget* parent) {
  return new QLabel(QString::fromLatin1(text), parent);
}

// The Load and Save choosers: the catalogue's ".pvi" filter, "pvi" added to a
// name without an extension. False when the user cancels.
bool ChoosePanVolumeFile(QWidget* owner, bool save, std::string& path) {
  QFileDialog dialog(owner, QString::fromLatin1(CatalogueText(save ? TEXT_PVI_SAVE_CHOOSER_TITLE
                                                                   : TEXT_PVI_LOAD_CHOOSER_TITLE)));
  // FitToScreen looks for the child widgets of Qt's own chooser, which a native dialog does not
  // have.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setNameFilters(FiltersOfCatalogueList(TEXT_PVI_FILTERS));
  dialog.setDefaultSuffix("pvi");
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QFileInfo proposed(QFile::decodeName(path.c_str()));
  // `path` is both the proposal and the result. A relative one sets no folder, so only its file
  // name is preselected, and an empty one proposes no name. On cancel it stays as it was.
  if (proposed.isAbsolute()) dialog.setDirectory(proposed.absolutePath());
  if (!path.empty()) dialog.selectFile(proposed.fileName());
  // Comes after the modes and filters are set and before exec, because it measures the finished
  // chooser.
  FitToScreen(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  path = QFile::encodeName(dialog.selectedFiles().first()).toStdString();
  return true;
}

class DefaultPanVolumeWindow : public FieldDialog {
 public:
  DefaultPanVolumeWindow(QWidget* owner, const std::string& song_path)
      : FieldDialog(owner, "Default Pan/Volume"), song_path_(song_path) {
    auto* layout = new QHBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int half = 0; half < 2; ++half) {
      const int column = half * 3;
      grid->addWidget(Label("Pan\n(0-6-12)", this), 0, column + 1, Qt::AlignCenter);
      grid->addWidget(Label("Volume\n(0-254)", this), 0, column + 2, Qt::AlignCenter);
    }
    // Reading order: down the melody tracks, then down the drum tracks.
    for (int t = 0; t < TRACK_COUNT; ++t) {
      // Melody tracks fill columns 0 to 2 and drum tracks 3 to 5, both from row 1, below the
      // headings. If there are 8 melody tracks, t = 9 is a drum track in row 2, with its pan in
      // column 4.
      const bool drum = t >= MELODY_TRACK_COUNT;
      const int row = 1 + t % MELODY_TRACK_COUNT;
      const int column = drum ? 3 : 0;
      pan_[t] = MakeDigitField(PviPanId(t), FIELD_READ_CHARS, this);
      volume_[t] = MakeDigitField(PviVolumeId(t), FIELD_READ_CHARS, this);
      SelectTextOnFocus(pan_[t]);
      SelectTextOnFocus(volume_[t]);
      grid->addWidget(Label(TrackLabel(t).c_str(), this), row, column, Qt::AlignRight);
      grid->addWidget(pan_[t], row, column + 1);
      grid->addWidget(volume_[t], row, column + 2);
    }
    // The rows stay together at the top when the button column is taller.
    grid->setRowStretch(1 + MELODY_TRACK_COUNT, 1);
    layout->addLayout(grid);
    layout->addLayout(MakeButtons());
    Fill(PrefillPanVolume(TheSong()));
  }
  QLineEdit* First() const { return pan_[0]; }

 protected:
  void Apply() override {
    const DialogMessage refusal = StorePanVolume(TheSong(), Read());
    // A text id of 0 means there is no refusal. Otherwise the window stays open with what was
    // typed, so the user can correct it.
    if (refusal.text_id != 0) {
      ShowDialogMessage(refusal);
      return;
    }
    accept();
  }

 private:
  // OK and Cancel end this column instead of forming a row below the fields; the stretch above
  // them takes up any spare height.
  QVBoxLayout* MakeButtons() {
    auto* column = new QVBoxLayout;
    auto* files = new QGroupBox("File Operations (*.pvi)", this);
    auto* file_buttons = new QVBoxLayout(files);
    file_buttons->addWidget(Button(ID_PVI_LOAD, "Load Default Data", [this] { Load(); }));
    file_buttons->addWidget(Button(ID_PVI_SAVE, "Save Default Data", [this] { Save(); }));
    column->addWidget(files);
    auto* functions = new QGroupBox("Functions", this);
    auto* function_buttons = new QVBoxLayout(functions);
    function_buttons->addWidget(Button(ID_PVI_COPY_TRACK_1, "Copy Track 1 Values to All",
                                       [this] { Edit(CopyTrack1ToAll); }));
    function_buttons->addWidget(
        Button(ID_PVI_PRESET_1, "Preset 1", [this] { Edit(ApplyPreset1); }));
    function_buttons->addWidget(
        Button(ID_PVI_VOLUME_95, "Vol 95%", [this] { Edit(ScaleVolumesTo95); }));
    function_buttons->addWidget(
        Button(ID_PVI_RANDOM_PAN, "Random Pan", [this] { Edit(RandomizePans); }));
    function_buttons->addWidget(
        Button(ID_PVI_RANDOM_VOLUME, "Random Vol", [this] { Edit(RandomizeVolumes); }));
    function_buttons->addWidget(Button(ID_PVI_RESET, "Reset", [this] { Edit(ResetPanVolume); }));
    column->addWidget(functions);
    column->addStretch();
    AddOkCancel(column);
    return column;
  }
  template <typename Action>
  QPushButton* Button(int id, const char* text, Action action) {
    QPushButton* button = MakeButton(id, text, this);
    connect(button, &QPushButton::clicked, this, action);
    return button;
  }

  PanVolumeFields Read() const {
    PanVolumeFields f;
    for (int t = 0; t < TRACK_COUNT; ++t) {
      f.pan[t] = FieldText(pan_[t]);
      f.volume[t] = FieldText(volume_[t]);
    }
    return f;
  }
  void Fill(const PanVolumeFields& f) {
    for (int t = 0; t < TRACK_COUNT; ++t) {
      SetFieldText(pan_[t], f.pan[t]);
      SetFieldText(volume_[t], f.volume[t]);
    }
  }
  // Works on the texts now in the fields, including typed values not yet stored, and shows the
  // result there. The song is not touched, so several changes can be tried before OK.
  template <typename Change>
  void Edit(Change change) {
    PanVolumeFields f = Read();
    change(f);
    Fill(f);
  }
  void Load() {
    std::string path = ProposedPanVolumePath(song_path_);
    if (!ChoosePanVolumeFile(this, false, path)) return;
    // Starts from the current texts and refills the fields only when the result carries no
    // message, so a failed load leaves what the user typed.
    PanVolumeFields f = Read();
    const DialogMessage result = LoadPanVolumeFields(path, f);
    ShowDialogMessage(result);
    if (result.text_id == 0) Fill(f);
  }
  void Save() {
    std::string path = ProposedPanVolumePath(song_path_);
    if (!ChoosePanVolumeFile(this, true, path)) return;
    // Writes the fields as they stand, which may differ from what the song holds until OK.
    ShowDialogMessage(SavePanVolumeFields(path, Read()));
  }

  // Serves only to propose a file in Load and Save; the path the user picks there is not kept in
  // the window.
  std::string song_path_;
  std::array<QLineEdit*, TRACK_COUNT> pan_{};
  std::array<QLineEdit*, TRACK_COUNT> volume_{};
};

}  // namespace

void RunDefaultPanVolumeWindow(QWidget* owner, const std::string& song_path) {
  DefaultPanVolumeWindow window(owner, song_path);
  window.RunFrom(window.First());
}
