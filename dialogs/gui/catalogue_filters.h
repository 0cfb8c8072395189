// File chooser filters from the catalogue: every chooser of the program,
// song or not, names its file types through one of the catalogue's lists.
#pragma once

#include <QStringList>

// The catalogue's "!"-list of description and pattern pairs as Qt filters.
QStringList FiltersOfCatalogueList(int text_id);
