// The shell's texts as the windows show them.
#pragma once

#include <string>

#include <QFile>
#include <QString>

// Paths are the system's 8-bit file names; the catalogue's plain ASCII reads
// the same in any of them.
inline QString WindowText(const std::string& text) {
  return QFile::decodeName(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}
