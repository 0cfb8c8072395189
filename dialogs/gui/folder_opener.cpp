/*
 * Starts xdg-open as a child process and calls `failed` when it can't start, crashes or ends with
 * a nonzero code. The function itself only connects two handlers and starts the process; whichever
 * handler sees the end of the run frees the process object.
 */
#include "dialogs/gui/folder_opener.h"

#include <QFile>
#include <QProcess>

void OpenFolderInFileManager(const std::string& folder,
                             std::function<void(const std::string& reason)> failed) {
  // No parent: the program's end must not kill a file manager that xdg-open
  // waits on. The process object goes once xdg-open has ended.
  auto* opener = new QProcess();
  opener->setProcessChannelMode(QProcess::SeparateChannels);
  opener->setStandardInputFile(QProcess::nullDevice());
  opener->setStandardOutputFile(QProcess::nullDevice());
  QObject::connect(
      opener, &QProcess::errorOccurred, opener, [opener, failed](QProcess::ProcessError error) {
        // A crash is reported here as well as through `finished`, so only a failed start is
        // handled, or `failed` would run twice. After a failed start `finished` never comes, and
        // this branch has to free the object.
        if (error != QProcess::FailedToStart) return;
        failed("xdg-open could not be started: " + opener->errorString().toStdString());
        opener->deleteLater();
      });
  QObject::connect(opener, &QProcess::finished, opener,
                   [opener, failed](int code, QProcess::ExitStatus status) {
                     if (status != QProcess::NormalExit || code != 0) {
                       std::string reason = opener->readAllStandardError().trimmed().toStdString();
                       // With nothing on standard error, exit code 3 gives "xdg-open ended with
                       // code 3".
                       if (reason.empty())
                         reason = "xdg-open ended with code " + std::to_string(code);
                       failed(reason);
                     }
                     opener->deleteLater();
                   });
  // The folder is one entry of the argument list, so spaces in it need no quoting.
  opener->start("xdg-open", {QFile::decodeName(folder.c_str())});
}
