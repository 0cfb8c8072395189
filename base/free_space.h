// How much a file about to be written may take on its disk, checked before a
// long export starts rather than found out when the disk runs full.
#pragma once

#include <cstdint>
#include <string>

// The bytes an unprivileged writer may still use on the file system that
// holds `path` (a file that need not exist yet: its folder is asked). False,
// with the errno in *error when given, when the folder cannot be asked.
bool FreeBytesFor(const std::string& path, uint64_t* bytes, int* error = nullptr);

// A size for people: "812 bytes", "3.4 kB", "16.5 GB" (powers of 1000).
std::string SizeText(uint64_t bytes);

// Why `needed` bytes cannot go where `path` lies, "" when they fit or the
// free space cannot be learnt (the write itself then reports a full disk).
std::string FreeSpaceRefusal(const std::string& path, uint64_t needed);
