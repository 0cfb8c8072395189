// Opening files to read without ever blocking: a FIFO, a device or a folder
// named as a song, an image or a settings file is refused at once, as a file
// that cannot be read, instead of waiting for a writer that never comes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A descriptor of the regular file at path, open for reading (blocking reads
// from then on); -1 when it cannot be opened or is not a regular file, errno
// then saying why (EISDIR for a folder, EINVAL for anything else not regular).
int OpenRegularFile(const char* path);
// At most max_size bytes from the start of the regular file at path; false
// when it cannot be opened, is not a regular file or a read fails (errno as
// for OpenRegularFile, or the read's).
bool ReadRegularFile(const char* path, size_t max_size, std::vector<uint8_t>& out);
// The whole regular file as text, for small files (settings).
bool ReadRegularTextFile(const char* path, size_t max_size, std::string& out);

// What a read failure means to the user, in a few words ("there is no such file").
std::string ReadErrorText(int error);
