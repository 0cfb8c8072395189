// Names of the catalogue texts that code shared across the program shows, by
// what they say: TEXT_ for a message or label, CAPTION_ for a box's caption.
// The number is the text's place in the catalogue (base/catalogue.cpp).
#pragma once

constexpr int TEXT_TITLE_SUFFIX = 2;            // " - Kantiva 3"
constexpr int CAPTION_EXPORT_FAILED = 11;       // "Export Failed"
constexpr int TEXT_FILE_CORRUPT = 12;           // "The file is corrupt or in an invalid format."
constexpr int CAPTION_LOAD_ERROR = 14;          // "Load Error"
constexpr int CAPTION_SAVE_ERROR = 19;          // "Error"
constexpr int CAPTION_FILE_EXISTS = 29;         // "File Already Exists"
constexpr int TEXT_OVERWRITE = 34;              // "Overwrite?"
constexpr int CAPTION_UNSAVED_QUITTING = 37;    // "Unsaved Changes", before quitting
constexpr int CAPTION_UNSAVED_STARTING_NEW = 38;  // the same, before a new song
constexpr int CAPTION_UNSAVED_OPENING = 39;     // the same, before opening a song
constexpr int TEXT_CANNOT_ACCESS_FILE = 46;     // "Couldn't access file."
constexpr int TEXT_MIDI_DEFAULT_TITLE = 60;     // the MIDI export's default title
constexpr int TEXT_OPEN_CHOOSER_TITLE = 61;     // "Load (.kan format)"
constexpr int TEXT_SAVE_CHOOSER_TITLE = 62;     // "Save As (.kan format)"
constexpr int TEXT_CANNOT_OPEN_FILE = 64;       // "The file cannot be opened or is in an invalid format."
constexpr int TEXT_UNTITLED = 77;               // "Untitled"
constexpr int TEXT_CREATED_WITH = 114;          // "Created with Kantiva 3"
