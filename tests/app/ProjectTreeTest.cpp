// The project tree of a large project: built once when a file is opened, with one icon
// per kind shared by its items, and changed item by item when one analysis is added,
// duplicated or deleted.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <set>
#include <string>
#include <vector>

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/ShellIcons.h"
#include "app/TreeBar.h"
#include "bench/LargeProject.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/ProjectCalcGuard.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

using ProjectTreeTest = ShellTest;

constexpr int kLargeProjectSize = 1000;

// Whether every item's index is its position under the root.
bool ItemsCarryTheirPositions(const CTreeBar& bar) {
  for (int i = 0; i < bar.RootItem()->childCount(); ++i) {
    if (CTreeCtrlKorvane::CalcIndexOf(bar.RootItem()->child(i)) != i) {
      return false;
    }
  }
  return true;
}

}  // namespace

TEST_F(ProjectTreeTest, OpeningALargeProjectBuildsTheTreeOnceWithOneIconPerKind) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("district.kvn");
  ASSERT_TRUE(LargeProject::WriteProject(path, kLargeProjectSize));
  CMainFrame frame;
  QSignalSpy rebuilds(frame.TreeBar(), &CTreeBar::rebuilt);
  {
    // Missing photographs of the generated analyses are reported, not asked about.
    TestSupport::MessageCollector messages;
    ASSERT_TRUE(frame.OpenProject(path));
  }
  EXPECT_EQ(rebuilds.count(), 1);
  const CTreeBar& bar = *frame.TreeBar();
  ASSERT_EQ(bar.RootItem()->childCount(), kLargeProjectSize);
  EXPECT_TRUE(ItemsCarryTheirPositions(bar));

  // One painted icon per kind: every item of a kind holds the kind's one icon.
  std::set<int> kinds;
  std::set<qint64> icons;
  for (int i = 0; i < kLargeProjectSize; ++i) {
    const int kind = EKorvaneProject::GetCalcType(i);
    const qint64 icon = bar.CalcItem(i)->icon(0).cacheKey();
    EXPECT_EQ(icon, CalcTypeIcon(kind).cacheKey()) << "analysis " << i;
    kinds.insert(kind);
    icons.insert(icon);
  }
  EXPECT_EQ(kinds.size(), 12u);
  EXPECT_EQ(icons.size(), kinds.size());
}

TEST_F(ProjectTreeTest, OneAddedDuplicatedOrDeletedAnalysisChangesOnlyItsItem) {
  CMainFrame frame;
  CTreeBar& bar = *frame.TreeBar();
  for (const int kind : {ZovCalcs::CHANNEL, ZovCalcs::WEIR, ZovCalcs::CURB}) {
    frame.AddCalc(kind);
  }
  QSignalSpy rebuilds(&bar, &CTreeBar::rebuilt);
  QTreeWidgetItem* weirItem = bar.CalcItem(1);

  bar.Tree()->setCurrentItem(bar.CalcItem(0));
  frame.Action(CommandId::kDuplicateCalc)->trigger();
  EXPECT_EQ(ProjectTreeLabels(frame),
            (std::vector<std::string>{"Project - Untitled", "Channel Analysis", "Weir Analysis",
                                      "Curb and Gutter Analysis", "Channel Analysis"}));
  EXPECT_EQ(bar.Tree()->currentItem(), bar.CalcItem(3));

  bar.Tree()->setCurrentItem(bar.CalcItem(0));
  DeleteSelectedAnalysis(frame);
  EXPECT_EQ(ProjectTreeLabels(frame),
            (std::vector<std::string>{"Project - Untitled", "Weir Analysis",
                                      "Curb and Gutter Analysis", "Channel Analysis"}));
  // The analysis that took the deleted one's place is selected, and the items after it
  // carry their new indexes.
  EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), 0);
  EXPECT_EQ(bar.Tree()->currentItem(), bar.CalcItem(0));
  EXPECT_TRUE(ItemsCarryTheirPositions(bar));
  EXPECT_EQ(bar.CalcItem(0), weirItem);
  bar.CalcItem(2)->setText(0, QStringLiteral("Ditch at 4+00"));
  EXPECT_EQ(EKorvaneProject::GetCalcAt(2)->GetName(), "Ditch at 4+00");
  EXPECT_EQ(rebuilds.count(), 0);

  // A cancelled dialog that had added and deleted analyses puts the list back at once.
  {
    KorvaneProject::EProjectCalcGuard guard;
    EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    EKorvaneProject::DeleteCalc(0);
    rebuilds.clear();
    guard.Restore();
  }
  EXPECT_EQ(rebuilds.count(), 1);
  EXPECT_EQ(ProjectTreeLabels(frame),
            (std::vector<std::string>{"Project - Untitled", "Weir Analysis",
                                      "Curb and Gutter Analysis", "Ditch at 4+00"}));
  EXPECT_TRUE(ItemsCarryTheirPositions(bar));
}

// Delete as an X11 keyboard sends it: with the DEL character as its text.
void PressDelete(QWidget& widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
  QApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
  QApplication::sendEvent(&widget, &release);
}

// The texts of the messages shown while the key is pressed on the widget, each answered so.
std::vector<std::string> AskedAtDelete(QWidget& widget, int answer) {
  const TestSupport::MessageCollector asked(answer);
  PressDelete(widget);
  SettleEventLoop();
  std::vector<std::string> texts;
  for (const TestSupport::MessageCollector::Message& message : asked.Messages()) {
    EXPECT_EQ(message.type, ZovCalcs::MessageBox::kYesNo | ZovCalcs::MessageBox::kIconQuestion |
                                ZovCalcs::MessageBox::kDefaultButton2);
    texts.push_back(message.text);
  }
  return texts;
}

// The Delete key on a selected analysis asks once, naming it, as the tree's Delete command
// does, and deletes it on Yes only; on the root it does nothing. Neither opens the label's
// editor nor blanks a name.
TEST_F(ProjectTreeTest, TheDeleteKeyDeletesTheAnalysisAndBlanksNoName) {
  CMainFrame frame;
  frame.show();
  CTreeBar& bar = *frame.TreeBar();
  for (const int kind : {ZovCalcs::CHANNEL, ZovCalcs::WEIR}) {
    frame.AddCalc(kind);
  }
  EKorvaneProject::SetTitle("Route 9");
  bar.Rebuild();
  QTreeWidget& tree = *bar.Tree();
  tree.setFocus();
  tree.setCurrentItem(bar.CalcItem(0));
  const std::vector<std::string> question = {
      "Delete Channel Analysis \"Channel Analysis\"? This cannot be undone."};
  EXPECT_EQ(AskedAtDelete(tree, ZovCalcs::MessageBox::kIdNo), question);
  EXPECT_EQ(ProjectTreeLabels(frame),
            (std::vector<std::string>{"Route 9", "Channel Analysis", "Weir Analysis"}));
  EXPECT_EQ(AskedAtDelete(tree, ZovCalcs::MessageBox::kIdYes), question);
  EXPECT_EQ(tree.viewport()->findChild<QLineEdit*>(), nullptr);
  EXPECT_EQ(ProjectTreeLabels(frame), (std::vector<std::string>{"Route 9", "Weir Analysis"}));
  ASSERT_EQ(EKorvaneProject::GetNumCalcs(), 1);
  EXPECT_EQ(EKorvaneProject::GetCalcAt(0)->GetName(), "Weir Analysis");

  tree.setCurrentItem(bar.RootItem());
  EXPECT_EQ(AskedAtDelete(tree, ZovCalcs::MessageBox::kIdYes), std::vector<std::string>{});
  EXPECT_EQ(tree.viewport()->findChild<QLineEdit*>(), nullptr);
  EXPECT_EQ(ProjectTreeLabels(frame), (std::vector<std::string>{"Route 9", "Weir Analysis"}));
  EXPECT_EQ(EKorvaneProject::GetTitle(), "Route 9");
  SaveScreenshot(frame, "project_tree_after_delete_key.png");
}
