// The Help window shows the manual formatted, with its headings as contents.
#include "dialogs/gui/help_window.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

#include "program_fixture.h"
#include "shell/command_ids.h"
#include "shell/command_routing.h"

namespace {

// An upper limit, not a fixed delay: the wait ends as soon as the window is exposed.
constexpr int SHOWN_DEADLINE_MS = 2000;

class HelpWindowTest : public ProgramTest {
 protected:
  // Gives null both when the command leaves no Help window and when the window is not exposed in
  // time, so each test asserts the result before using it.
  HelpWindow* OpenHelp() {
    OnCommand(CMD_HELP);
    HelpWindow* help = program_->Ui().dialogs.Help();
    if (help && !QTest::qWaitForWindowExposed(help, SHOWN_DEADLINE_MS)) return nullptr;
    return help;
  }
  static QTreeWidgetItem* Find(QTreeWidget* contents, const QString& text) {
    // Without the recursive flag only top-level items would be searched, and the chapters and
    // sections hang below the manual's title.
    QList<QTreeWidgetItem*> found =
        contents->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
  }
  // The block at the top of the manual's view.
  static QString TopBlock(QTextBrowser* text) {
    // The point is in viewport coordinates, so the answer follows the scroll position. Eight
    // pixels down, it falls just inside the view's top edge.
    return text->cursorForPosition(QPoint(text->viewport()->width() / 2, 8)).block().text();
  }
};

TEST_F(HelpWindowTest, TheManualIsFormattedNotShownAsMarkdown) {
  Start();
  HelpWindow* help = OpenHelp();
  ASSERT_NE(help, nullptr);
  QTextDocument* document = help->Text()->document();
  QString plain = document->toPlainText();
  EXPECT_TRUE(plain.startsWith("Kantiva user manual"));
  // The line break ties the hashes to the start of a line, so a # inside a sentence does not
  // count. The very first line has no break before it; the check above covers that one.
  for (const char* markup : {"\n# ", "\n## ", "\n### ", "`kantiva-cli"})
    EXPECT_FALSE(plain.contains(markup)) << markup;
  struct Heading {
    const char* text;
    int level;
  };
  const Heading headings[] = {{"Kantiva user manual", 1},
                              {"1. What a song is", 2},
                              {"Mouse gestures", 3},
                              {"6.1 MIDI export", 3}};
  for (const Heading& heading : headings) {
    // The search takes the first match, ignores case and also matches inside longer text. A
    // sentence that mentions "Mouse gestures" before its heading would be found instead, and the
    // comparison of the whole block's text would then fail.
    QTextBlock block = document->find(heading.text).block();
    ASSERT_TRUE(block.isValid()) << heading.text;
    EXPECT_EQ(block.text(), heading.text);
    EXPECT_EQ(block.blockFormat().headingLevel(), heading.level) << heading.text;
  }
  // The columns of the manual's tables stay lined up in a fixed-pitch font.
  QTextBlock table = document->find("key column            sound that key").block();
  ASSERT_TRUE(table.isValid());
  QStringList families = table.begin().fragment().charFormat().fontFamilies().toStringList();
  EXPECT_TRUE(families.contains(QFontDatabase::systemFont(QFontDatabase::FixedFont).family()))
      << families.join(",").toStdString();
}

TEST_F(HelpWindowTest, TheContentsListTheHeadingsUnderTheirChapters) {
  Start();
  HelpWindow* help = OpenHelp();
  ASSERT_NE(help, nullptr);
  QTreeWidget* contents = help->Contents();
  ASSERT_EQ(contents->topLevelItemCount(), 1);
  QTreeWidgetItem* manual = contents->topLevelItem(0);
  EXPECT_EQ(manual->text(0), "Kantiva user manual");
  QStringList chapters;
  // Direct children only, so a section such as 6.1 must not turn up among the chapters.
  for (int i = 0; i < manual->childCount(); ++i) chapters << manual->child(i)->text(0);
  EXPECT_EQ(chapters, (QStringList{"1. What a song is", "2. The main window", "3. Playing",
                                   "4. The tool windows", "5. The menus and their shortcuts",
                                   "6. The dialogs", "7. Files", "8. Where Kantiva keeps things",
                                   "9. In detail"}));
  QTreeWidgetItem* midi = Find(contents, "6.1 MIDI export");
  ASSERT_NE(midi, nullptr);
  EXPECT_EQ(midi->parent()->text(0), "6. The dialogs");
}

TEST_F(HelpWindowTest, ClickingAHeadingShowsItAtTheTop) {
  Start();
  HelpWindow* help = OpenHelp();
  ASSERT_NE(help, nullptr);
  QTreeWidget* contents = help->Contents();
  EXPECT_EQ(TopBlock(help->Text()), "Kantiva user manual");
  // The title comes last, so the view also has to scroll back up to the start.
  for (const char* heading : {"6.1 MIDI export", "Mouse gestures", "8. Where Kantiva keeps things",
                              "Kantiva user manual"}) {
    QTreeWidgetItem* item = Find(contents, heading);
    ASSERT_NE(item, nullptr) << heading;
    // The item must be in view first, since the click goes to its rectangle within the viewport.
    contents->scrollToItem(item);
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                      contents->visualItemRect(item).center());
    QString shown = TopBlock(help->Text());
    // The last chapter may be too short to reach the top; then the view ends.
    QScrollBar* bar = help->Text()->verticalScrollBar();
    // At the end of the scroll range, a heading below the top passes if the text cursor is in its
    // block. Anywhere else it must be the top block.
    if (bar->value() == bar->maximum() && shown != heading) {
      EXPECT_TRUE(help->Text()->textCursor().block().text() == heading) << heading;
    } else {
      EXPECT_EQ(shown, heading);
    }
  }
}

}  // namespace
