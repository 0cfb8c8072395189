// Turns a manual page written in a small plain-text form into roff:
//   kantiva-make-man IN.txt OUT.1 VERSION
// The form: the first line "name(section) -- summary"; "# TITLE" starts a
// section; a blank line ends a paragraph; ": term" starts an item whose
// description follows on the next lines; lines indented by four spaces are
// kept as they are; in the synopsis every line stays a line; `text` is bold
// and <text> italic.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "base/standard_descriptors.h"

namespace {

// roff's special characters, and the bold and italic marks.
std::string Inline(const std::string& text) {
  std::string out;
  bool bold = false;
  for (char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else if (c == '`')
      out += (bold = !bold) ? "\\fB" : "\\fR";
    else if (c == '<')
      out += "\\fI";
    else if (c == '>')
      out += "\\fR";
    else
      out += c;
  }
  // A line may not start with a control character.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// "name(section) -- summary" as the title line and the NAME section.
bool Heading(const std::string& line, const std::string& version, std::ostream& out) {
  const size_t open = line.find('('), close = line.find(')'), dash = line.find(" -- ");
  if (open == std::string::npos || close < open || dash == std::string::npos) return false;
  const std::string name = line.substr(0, open), section = line.substr(open + 1, close - open - 1);
  out << ".TH " << Upper(name) << " " << section << " \"\" \"Kantiva " << version
      << "\" \"User Commands\"\n.SH NAME\n"
      << Inline(name) << " \\- " << Inline(line.substr(dash + 4)) << "\n";
  return true;
}

void Body(std::istream& in, std::ostream& out) {
  std::string line;
  bool verbatim = false, paragraph = false, synopsis = false;
  while (std::getline(in, line)) {
    const bool indented = line.rfind("    ", 0) == 0;
    if (verbatim && !indented) {
      out << ".fi\n.RE\n";
      verbatim = false;
    }
    if (line.empty()) {
      paragraph = false;
    } else if (line.rfind("# ", 0) == 0) {
      const std::string title = Upper(line.substr(2));
      out << ".SH " << Inline(title) << "\n";
      synopsis = title == "SYNOPSIS";
      paragraph = false;
    } else if (line.rfind(": ", 0) == 0) {
      out << ".TP\n" << Inline(line.substr(2)) << "\n";
      paragraph = true;
    } else if (indented) {
      if (!verbatim) out << ".RS 4\n.nf\n";
      verbatim = true;
      out << Inline(line.substr(4)) << "\n";
    } else {
      if (paragraph && synopsis) out << ".br\n";
      if (!paragraph) out << ".PP\n";
      paragraph = true;
      out << Inline(line) << "\n";
    }
  }
  if (verbatim) out << ".fi\n.RE\n";
}

}  // namespace

int main(int argc, char** argv) {
  OpenMissingStandardDescriptors();
  if (argc != 4) {
    std::fprintf(stderr, "usage: kantiva-make-man IN.txt OUT.1 VERSION\n");
    return 1;
  }
  std::ifstream in(argv[1]);
  std::string first;
  std::ostringstream page;
  if (!std::getline(in, first) || !Heading(first, argv[3], page)) {
    std::fprintf(stderr, "kantiva-make-man: %s does not start with \"name(section) -- summary\"\n",
                 argv[1]);
    return 1;
  }
  Body(in, page);
  std::ofstream out(argv[2]);
  out << page.str();
  if (!out.flush()) {
    std::fprintf(stderr, "kantiva-make-man: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
