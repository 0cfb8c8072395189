#include <cctype>
#include <ctime>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "base/catalogue.h"
#include "base/catalogue_ids.h"
#include "dialogs/help_and_about.h"
#include "dialogs/themes_dialog.h"
#include "kantiva_version.h"

namespace {

TEST(AboutTexts, TheVersionIsTheBuildsOwn) {
  EXPECT_EQ(AboutVersionText(), std::string("Kantiva ver.") + KANTIVA_VERSION);
}

// The catalogue names the program by its major version in texts that stay
// as they are; a new major version must be a decision, not a slip.
TEST(AboutTexts, TheProgramsOwnNameCarriesTheMajorVersion) {
  const std::string name = "Kantiva " + std::to_string(KANTIVA_VERSION_MAJOR);
  struct Case {
    const char* where;
    std::string text;
  };
  const Case cases[] = {
      {"the title suffix", CatalogueText(TEXT_TITLE_SUFFIX)},
      {"the MIDI file's text event", CatalogueText(TEXT_CREATED_WITH)},
      {"the Themes dialog's built-in item", DEFAULT_THEME_ITEM},
  };
  for (const Case& c : cases) {
    const size_t at = c.text.find(name);
    ASSERT_NE(at, std::string::npos) << c.where << ": " << c.text;
    // "Kantiva 3" must not be the start of "Kantiva 30".
    const size_t end = at + name.size();
    EXPECT_TRUE(end == c.text.size() || !std::isdigit(static_cast<unsigned char>(c.text[end])))
        << c.where << ": " << c.text;
  }
}

TEST(AboutTexts, TheDateIsADayOfTheBuildNotLaterThanToday) {
  std::smatch day;
  const std::string text = AboutDateText();
  ASSERT_TRUE(std::regex_match(text, day, std::regex(R"((\d{4}) / (\d{2}) / (\d{2}))"))) << text;
  std::tm built{};
  built.tm_year = std::stoi(day[1]) - 1900;
  built.tm_mon = std::stoi(day[2]) - 1;
  built.tm_mday = std::stoi(day[3]);
  std::tm checked = built;
  const std::time_t at = timegm(&checked);
  EXPECT_EQ(checked.tm_mday, built.tm_mday) << text << " is no calendar day";
  EXPECT_EQ(checked.tm_mon, built.tm_mon) << text << " is no calendar day";
  EXPECT_LE(at, std::time(nullptr)) << text;
}

}  // namespace
