/*
 * Walks a catalogue list of NUL-separated pairs, turning "Text" and "*.txt" into "Text (*.txt)".
 */
#include "dialogs/gui/catalogue_filters.h"

#include <cstring>

#include "base/catalogue.h"

QStringList FiltersOfCatalogueList(int text_id) {
  QStringList filters;
  const char* entry = CatalogueText(text_id);
  while (*entry) {
    const char* pattern = entry + std::strlen(entry) + 1;
    // A description without a pattern ends the list; stepping past it would read beyond the
    // closing NUL.
    if (!*pattern) break;
    filters << QString::fromLatin1(entry) + " (" + QString::fromLatin1(pattern) + ")";
    entry = pattern + std::strlen(pattern) + 1;
  }
  return filters;
}
