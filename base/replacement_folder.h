// Writing a whole folder of files (a theme's images, the sound bank) so that an
// interruption leaves either the old folder or the complete new one, never a
// mix of the two. The files go to a fresh folder beside the target, named as
// the atomic writer names its temporaries, and Commit swaps it in at the end
// (an exchange of the two names where the file system has one, otherwise the
// old folder is renamed aside first) and removes the old one.
//
// An old folder is swapped away only when everything in it is something the
// new one holds too: files of the user's own are never removed. Into such a
// folder Commit moves the new files one by one, each whole; a folder that
// cannot be renamed (the current folder, a link to a folder, a mount point)
// is written in place, file by file. In both an interrupted run leaves some
// files new and some old, and a run again completes it. A fresh folder left
// by a process that is gone (kill -9) is removed when the next write to the
// same target starts.
#pragma once

#include <string>

class ReplacementFolder {
 public:
  ReplacementFolder() = default;
  ~ReplacementFolder();  // an uncommitted fresh folder is removed
  ReplacementFolder(const ReplacementFolder&) = delete;
  ReplacementFolder& operator=(const ReplacementFolder&) = delete;

  // Makes the fresh folder beside target (and the folders above target when
  // missing); false when target is empty, is not a folder or cannot be made,
  // *why then saying so.
  bool Open(const std::string& target, std::string* why);
  // The folder to write the files into.
  const std::string& Path() const { return fresh_; }
  // Puts the new files in place; false (with *why) when the old folder holds
  // a file the user may not replace or a rename fails, the old folder then
  // left as it was.
  bool Commit(std::string* why);
  // A message about files below Path() with each path named as it will be
  // below the target, for the user who never saw the fresh folder.
  std::string InTargetTerms(std::string text) const;

 private:
  bool SwapIn(std::string* why);
  bool MoveFilesIn(std::string* why);
  void Discard();

  std::string target_;
  std::string fresh_;
};
