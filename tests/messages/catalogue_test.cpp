#include "base/catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The items of a NUL-separated list, up to the empty text that ends it.
std::vector<std::string> ListItems(const char* list) {
  std::vector<std::string> items;
  for (const char* item = list; *item; item += std::strlen(item) + 1) items.emplace_back(item);
  return items;
}

TEST(CatalogueTest, EveryIdFrom1To118HasATextAndNoOtherDoes) {
  LoadStringCatalogue();
  LoadStringCatalogue();  // a second load changes nothing
  EXPECT_EQ(CATALOGUE_SIZE, 118);
  for (int id = 1; id <= CATALOGUE_SIZE; ++id) EXPECT_STRNE(CatalogueText(id), "") << id;
  for (int id : {-1, 0, 119, 1023}) EXPECT_STREQ(CatalogueText(id), "") << id;
}

TEST(CatalogueTest, TextsAreExact) {
  EXPECT_STREQ(CatalogueText(2), " - Kantiva 3");
  EXPECT_STREQ(CatalogueText(12), "The file is corrupt or in an invalid format.");
  EXPECT_STREQ(CatalogueText(14), "Load Error");
  EXPECT_STREQ(CatalogueText(46), "Couldn't access file.");
  EXPECT_STREQ(CatalogueText(60),
               "Untitled Kantiva Symphony No. 1 1st Movement \"Zadadozu Dedoduzov\"");
  EXPECT_STREQ(CatalogueText(73), " Copied %d times to measure %d-%d of track %c.");
  EXPECT_STREQ(CatalogueText(117), "Wave-%02d*");
  EXPECT_STREQ(CatalogueText(118), "Wave-%02d");
  EXPECT_EQ(std::strlen(CatalogueText(27)), 199u);
  EXPECT_EQ(std::string(CatalogueText(77)) + CatalogueText(2), "Untitled - Kantiva 3");
}

TEST(CatalogueTest, TextsEndingInDoubleBangBecomeLists) {
  EXPECT_EQ(ListItems(CatalogueText(109)),
            (std::vector<std::string>{"Kantiva Data [*.kan]", "*.kan", "All Formats [*.*]", "*.*"}));
  const char* filter = CatalogueText(109);
  size_t list_size = 0;
  for (const std::string& item : ListItems(filter)) list_size += item.size() + 1;
  EXPECT_EQ(filter[list_size], '\0');  // the empty text that ends the list

  std::vector<std::string> grid = ListItems(CatalogueText(107));
  ASSERT_EQ(grid.size(), 11u);
  EXPECT_EQ(grid.front(), "Custom Setting");
  EXPECT_EQ(grid.back(), "5 Beat:4 Step");
  EXPECT_EQ(ListItems(CatalogueText(112)).size(), 16u);
  EXPECT_EQ(ListItems(CatalogueText(113)).at(8), "[Q]");
  for (int id = 107; id <= 113; ++id) EXPECT_EQ(std::strchr(CatalogueText(id), '!'), nullptr) << id;
}

TEST(CatalogueTest, SingleBangsStayText) {
  EXPECT_STREQ(CatalogueText(82), "Goodbye!");
  EXPECT_STREQ(CatalogueText(103), "Meow!");
}

}  // namespace
