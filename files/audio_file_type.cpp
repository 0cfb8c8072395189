// Apart from the export itself, so that a program asking only for the type
// does not load the audio file library.
#include <cctype>
#include <string>

#include "files/audio_export.h"

namespace {

std::string Lowercase(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

bool AudioFileTypeFromPath(const std::string& path, AudioFileType* type) {
  size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
  std::string extension = Lowercase(path.substr(dot + 1));
  if (extension == "wav") {
    *type = AudioFileType::WAV;
  } else if (extension == "flac") {
    *type = AudioFileType::FLAC;
  } else if (extension == "ogg" || extension == "oga") {
    *type = AudioFileType::OGG;
  } else {
    return false;
  }
  return true;
}
