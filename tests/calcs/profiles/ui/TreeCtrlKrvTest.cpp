/*
 * Drives the profile tree with real mouse and key events and checks when a label may be edited. A
 * click on the item that is already current opens the editor once the double-click time has
 * passed, while a first click, a double-click or an item not marked editable opens none. The tests
 * therefore wait before a click, so that it cannot pair with an earlier one, and again after it,
 * so that a pending edit can start. Signal spies record what the tree reports about selections and
 * renames.
 */
#include "calcs/profiles/ui/TreeCtrlKrv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include "tests/calcs/profiles/ui/TreeClickSupport.h"
#include "tests/common/QtTestApp.h"

using ProfileDlg::CTreeCtrlKrv;
using ProfileTreeTest::ClickLabel;
using ProfileTreeTest::DoubleClickLabel;
using ProfileTreeTest::LabelEditor;
using ProfileTreeTest::LabelPoint;
using ProfileTreeTest::WaitPastDoubleClickTime;

namespace {

// A shown tree of a profile with one editable entry (labelled with its default mark) in
// a folder, and the entry selected.
class TreeCtrlKrvTest : public ::testing::Test, public TestSupport::WithApplication {
 protected:
  void SetUp() override {
    // The last argument says whether the label may be edited. The two texts are the label shown
    // and the plain name, which differ for an entry carrying the default mark.
    m_root = m_tree.AddItem(nullptr, ProfileDlg::kProfileItem, 0, QStringLiteral("District 4"),
                            QStringLiteral("District 4"), true);
    m_folder = m_tree.AddItem(m_root, ProfileDlg::kCulvertFolder, 0,
                              QStringLiteral("Culvert Assessment Profiles"), QString(), false);
    m_entry = m_tree.AddItem(m_folder, ProfileDlg::kReplacementItem, 3, QStringLiteral("Rural*"),
                             QStringLiteral("Rural"), true);
    // The entry needs a visible row, since the clicks are aimed at its rectangle on screen.
    m_tree.expandAll();
    m_tree.resize(300, 200);
    m_tree.show();
    // With the entry current from the start, a test's first click on it already counts as the
    // second, slow one.
    m_tree.setCurrentItem(m_entry);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_tree));
  }

  CTreeCtrlKrv m_tree;
  // The tree owns its items, so these pointers are valid as long as the tree holds them.
  QTreeWidgetItem* m_root = nullptr;
  QTreeWidgetItem* m_folder = nullptr;
  QTreeWidgetItem* m_entry = nullptr;
};

TEST_F(TreeCtrlKrvTest, AnItemCarriesItsKindAndIndex) {
  EXPECT_EQ(CTreeCtrlKrv::KindOf(m_entry), ProfileDlg::kReplacementItem);
  EXPECT_EQ(CTreeCtrlKrv::IndexOf(m_entry), 3);
  // A null item is accepted and answered with kind 0 and index -1, so a missing current item can
  // be asked too. Index 0 could not serve here, as real items carry it.
  EXPECT_EQ(CTreeCtrlKrv::KindOf(nullptr), 0);
  EXPECT_EQ(CTreeCtrlKrv::IndexOf(nullptr), -1);
}

TEST_F(TreeCtrlKrvTest, ASlowSecondClickEditsTheNameAndEnterReportsIt) {
  QSignalSpy renamed(&m_tree, &CTreeCtrlKrv::itemRenamed);
  WaitPastDoubleClickTime();
  ClickLabel(m_tree, m_entry);
  // Nothing opens straight after the click, because it could still turn into a double-click.
  EXPECT_EQ(LabelEditor(m_tree), nullptr);
  WaitPastDoubleClickTime();
  QLineEdit* editor = LabelEditor(m_tree);
  ASSERT_NE(editor, nullptr);
  // The editor starts from the name, without the default mark.
  EXPECT_EQ(editor->text(), QStringLiteral("Rural"));
  editor->setText(QStringLiteral("Hill"));
  QTest::keyClick(editor, Qt::Key_Return);
  // The delegate commits a confirmed edit on the event loop's next pass.
  QCoreApplication::processEvents();
  // Asserted, since the lines below index the first recorded signal.
  ASSERT_EQ(renamed.count(), 1);
  EXPECT_EQ(renamed.at(0).at(0).value<QTreeWidgetItem*>(), m_entry);
  EXPECT_EQ(renamed.at(0).at(1).toString(), QStringLiteral("Hill"));
  EXPECT_EQ(LabelEditor(m_tree), nullptr);
}

TEST_F(TreeCtrlKrvTest, AFirstClickOnAnotherItemOnlySelectsIt) {
  QSignalSpy selected(&m_tree, &CTreeCtrlKrv::selectedItemChanged);
  WaitPastDoubleClickTime();
  ClickLabel(m_tree, m_root);
  WaitPastDoubleClickTime();
  EXPECT_EQ(m_tree.currentItem(), m_root);
  EXPECT_EQ(LabelEditor(m_tree), nullptr);
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(selected.at(0).at(0).value<QTreeWidgetItem*>(), m_root);
  // The root has become current through the first click, so this one is the slow second click and
  // opens its editor.
  ClickLabel(m_tree, m_root);
  WaitPastDoubleClickTime();
  ASSERT_NE(LabelEditor(m_tree), nullptr);
  EXPECT_EQ(LabelEditor(m_tree)->text(), QStringLiteral("District 4"));
}

TEST_F(TreeCtrlKrvTest, ADoubleClickNeitherEditsNorExpandsNorCollapses) {
  QSignalSpy renamed(&m_tree, &CTreeCtrlKrv::itemRenamed);
  // Made current first, so that a single slow click would open the editor and its absence is due
  // to the double-click.
  m_tree.setCurrentItem(m_root);
  WaitPastDoubleClickTime();
  DoubleClickLabel(m_tree, m_root);
  WaitPastDoubleClickTime();
  EXPECT_EQ(LabelEditor(m_tree), nullptr);
  // Qt's tree view toggles an item on a double-click by default, which would have collapsed the
  // root here.
  EXPECT_TRUE(m_root->isExpanded());
  // The opposite direction: a collapsed folder that has a child must stay collapsed.
  m_folder->setExpanded(false);
  m_tree.setCurrentItem(m_folder);
  WaitPastDoubleClickTime();
  DoubleClickLabel(m_tree, m_folder);
  WaitPastDoubleClickTime();
  EXPECT_FALSE(m_folder->isExpanded());
  EXPECT_EQ(renamed.count(), 0);
}

TEST_F(TreeCtrlKrvTest, EscapeInTheEditorChangesNothing) {
  QSignalSpy renamed(&m_tree, &CTreeCtrlKrv::itemRenamed);
  // Opens the editor directly, without the clicks and waits.
  m_tree.editItem(m_entry);
  QLineEdit* editor = LabelEditor(m_tree);
  ASSERT_NE(editor, nullptr);
  editor->setText(QStringLiteral("Hill"));
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(LabelEditor(m_tree), nullptr);
  // The label still has its default mark, so not even the plain name the editor started from was
  // written back.
  EXPECT_EQ(m_entry->text(0), QStringLiteral("Rural*"));
  EXPECT_EQ(renamed.count(), 0);
}

TEST_F(TreeCtrlKrvTest, AFolderAndAReadOnlyItemOpenNoEditor) {
  for (QTreeWidgetItem* item :
       {m_folder, m_tree.AddItem(m_folder, ProfileDlg::kReplacementItem, 1,
                                 QStringLiteral("Standard (read-only)"),
                                 QStringLiteral("Standard (read-only)"), false)}) {
    // Selecting the item first makes the following click the kind that edits an editable item.
    m_tree.setCurrentItem(item);
    WaitPastDoubleClickTime();
    ClickLabel(m_tree, item);
    WaitPastDoubleClickTime();
    EXPECT_EQ(LabelEditor(m_tree), nullptr) << item->text(0).toStdString();
    // F2 is Qt's usual edit key and a second way into the editor, so it must be refused as well.
    QTest::keyClick(&m_tree, Qt::Key_F2);
    EXPECT_EQ(LabelEditor(m_tree), nullptr) << item->text(0).toStdString();
  }
}

TEST_F(TreeCtrlKrvTest, ARightClickSelectsTheItem) {
  QTest::mouseClick(m_tree.viewport(), Qt::RightButton, {}, LabelPoint(m_tree, m_root));
  // The entry was current until now, so the change to the root comes from the right click.
  EXPECT_EQ(m_tree.currentItem(), m_root);
}

}  // namespace
