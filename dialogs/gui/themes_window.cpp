/*
 * Builds a window with a list of themes, OK and Cancel, and a button that opens the themes folder.
 * The list is fetched once and shared with the OK handler, so a row number still means the same
 * entry when the choice is confirmed.
 */
#include <memory>

#include <QDialogButtonBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/message_box.h"
#include "dialogs/gui/folder_opener.h"
#include "dialogs/gui/small_dialogs.h"
#include "dialogs/themes_dialog.h"

ThemesWindow::ThemesWindow(QWidget* owner) : QDialog(owner) {
  setObjectName("themes_dialog");
  setWindowTitle("Themes");
  auto list = std::make_shared<ThemesList>(OpenThemesList());
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName("themes");
  for (const std::string& item : list->items) list_->addItem(QFile::decodeName(item.c_str()));
  list_->setCurrentRow(-1);
  layout->addWidget(list_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* folder = buttons->addButton("Open Theme Folder", QDialogButtonBox::ActionRole);
  folder->setObjectName("open_theme_folder");
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, [this, list] {
    // In Qt a row can be current without being selected, for instance when the list merely takes
    // the focus. The selection therefore decides whether a theme was picked, and currentRow only
    // says which.
    ConfirmThemeChoice(*list,
                       list_->selectedItems().isEmpty() ? NO_THEME_SELECTED : list_->currentRow());
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Without a file manager the user still learns where the folder is.
  connect(folder, &QPushButton::clicked, this, [] {
    // Created first so that there is a folder to open. The failure callback keeps its own copy of
    // the path.
    CreateThemesFolder();
    const std::string themes = ThemesFolder();
    OpenFolderInFileManager(themes, [themes](const std::string& reason) {
      ShowMessageText(nullptr, ThemesFolderNotOpenedText(themes, reason), THEMES_FOLDER_CAPTION,
                      MSG_OK | MSG_ICONWARNING);
    });
  });
}
