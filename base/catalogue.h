// The numbered message catalogue: every text the program shows.
#pragma once

constexpr int CATALOGUE_SIZE = 118;

// Loads the catalogue once (later calls do nothing).
void LoadStringCatalogue();
// Text of an ID 1..CATALOGUE_SIZE, "" for any other. A "!"-list text comes back as
// a NUL-separated list ending in two NULs.
const char* CatalogueText(int id);
