/*
 * Checks the string catalogue through CatalogueText: which ids have a text, the exact wording of a
 * selection, and how a text that ends in a double bang is handed out as a NUL-separated list.
 * ListItems turns such a list back into strings so that the list tests can compare whole items.
 * Loading twice is part of the first test.
 */
#include "base/catalogue.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/catalogue_ids.h"

namespace {

// The items of a NUL-separated list, up to the empty text that ends it.
std::vector<std::string> ListItems(const char* list) {
  std::vector<std::string> items;
  // Each step skips one item and its NUL, so the walk ends at the first empty item. A list must
  // therefore close with two NULs, and an empty item in the middle would cut it short.
  for (const char* item = list; *item; item += std::strlen(item) + 1) items.emplace_back(item);
  return items;
}

TEST(CatalogueTest, EveryIdFrom1To118HasATextAndNoOtherDoes) {
  LoadStringCatalogue();
  LoadStringCatalogue();  // a second load changes nothing
  EXPECT_EQ(CATALOGUE_SIZE, 118);
  for (int id = 1; id <= CATALOGUE_SIZE; ++id) EXPECT_STRNE(CatalogueText(id), "") << id;
  // EXPECT_STREQ tells a null pointer from "", so an id outside the range must yield an empty
  // string and not null.
  for (int id : {-1, 0, 119, 1023}) EXPECT_STREQ(CatalogueText(id), "") << id;
}

TEST(CatalogueTest, TextsAreExact) {
  EXPECT_STREQ(CatalogueText(TEXT_TITLE_SUFFIX), " - Kantiva 3");
  EXPECT_STREQ(CatalogueText(TEXT_FILE_CORRUPT), "The file is corrupt or in an invalid format.");
  EXPECT_STREQ(CatalogueText(CAPTION_LOAD_ERROR), "Load Error");
  EXPECT_STREQ(CatalogueText(TEXT_CANNOT_ACCESS_FILE), "Couldn't access file.");
  EXPECT_STREQ(CatalogueText(TEXT_MIDI_DEFAULT_TITLE),
               "Untitled Kantiva Symphony No. 1 1st Movement \"Zadadozu Dedoduzov\"");
  EXPECT_STREQ(CatalogueText(TEXT_COPIED_TRACK), " Copied %d times to measure %d-%d of track %c.");
  EXPECT_STREQ(CatalogueText(TEXT_SONG_WAVE_ENTRY), "Wave-%02d*");
  EXPECT_STREQ(CatalogueText(TEXT_WAVE_ENTRY), "Wave-%02d");
  // The length stands in for the whole wording of this long text.
  EXPECT_EQ(std::strlen(CatalogueText(TEXT_REBUILD_QUESTION)), 199u);
  EXPECT_EQ(std::string(CatalogueText(TEXT_UNTITLED)) + CatalogueText(TEXT_TITLE_SUFFIX),
            "Untitled - Kantiva 3");
}

TEST(CatalogueTest, TextsEndingInDoubleBangBecomeLists) {
  EXPECT_EQ(
      ListItems(CatalogueText(TEXT_SAVE_FILTERS)),
      (std::vector<std::string>{"Kantiva Data [*.kan]", "*.kan", "All Formats [*.*]", "*.*"}));
  const char* filter = CatalogueText(TEXT_SAVE_FILTERS);
  // Counts each item plus its NUL, which gives the offset just past the last item: 20 + 5 + 17 + 3
  // characters and 4 NULs make 49 here.
  size_t list_size = 0;
  for (const std::string& item : ListItems(filter)) list_size += item.size() + 1;
  EXPECT_EQ(filter[list_size], '\0');  // the empty text that ends the list

  std::vector<std::string> grid = ListItems(CatalogueText(TEXT_GRID_LIST));
  ASSERT_EQ(grid.size(), 11u);
  EXPECT_EQ(grid.front(), "Custom Setting");
  EXPECT_EQ(grid.back(), "5 Beat:4 Step");
  EXPECT_EQ(ListItems(CatalogueText(TEXT_PLAIN_TRACK_LABELS)).size(), 16u);
  EXPECT_EQ(ListItems(CatalogueText(TEXT_BRACKETED_TRACK_LABELS)).at(8), "[Q]");
  // A text left unconverted would still have its bangs before the first NUL, where strchr finds
  // them.
  for (int id = 107; id <= 113; ++id) EXPECT_EQ(std::strchr(CatalogueText(id), '!'), nullptr) << id;
}

TEST(CatalogueTest, SingleBangsStayText) {
  EXPECT_STREQ(CatalogueText(TEXT_HINT_QUIT), "Goodbye!");
  EXPECT_STREQ(CatalogueText(TEXT_HINT_ABOUT), "Meow!");
}

}  // namespace
