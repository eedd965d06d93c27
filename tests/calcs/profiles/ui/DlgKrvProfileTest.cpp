/*
 * Drives the profile editing dialog through its tree, grid and buttons, then reads the profile
 * database to see what was kept. The fixture puts two profiles behind the built-in one, and each
 * test hands `Run` a callback that works in the open dialog before OK or Cancel ends it. Helpers
 * reach controls by id and tree items by their exact label, where a trailing "*" marks the default
 * culvert entry. An edit can therefore change the label that the next step has to use. Checks
 * inside the callback cover the dialog's state, those after `Run` the stored profile.
 */
#include "calcs/profiles/ui/DlgKrvProfile.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/profiles/ui/TreeCtrlKrv.h"
#include "core/KorvaneProject.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/PlotInterface.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/calcs/profiles/ui/ProfileGridTestSupport.h"
#include "tests/calcs/profiles/ui/TreeClickSupport.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using ProfileDlg::CDlgKrvProfile;
using ProfileDlg::CTreeCtrlKrv;
using Profiles::EProfile;
using Profiles::EReplacementProfile;
using Strings = std::vector<std::string>;

namespace {

using ProfileGridTest::ReplacementEntry;

// Returns a reference, so the dialog must hold a control with this id and of this type; the same
// goes for `GridOf` and `ButtonOf`.
CTreeCtrlKrv& TreeOf(QWidget* dialog) {
  return *qobject_cast<CTreeCtrlKrv*>(FindControl(dialog, CDlgKrvProfile::kTreeId));
}

CSpreadSheetTavik& GridOf(QWidget* dialog) {
  return *qobject_cast<CSpreadSheetTavik*>(FindControl(dialog, CDlgKrvProfile::kGridId));
}

QPushButton& ButtonOf(QWidget* dialog, int id) {
  return *qobject_cast<QPushButton*>(FindControl(dialog, id));
}

// The search covers each level of the tree and wants the whole text, so "CLASS I" does not match
// "CLASS II" and a default entry needs its "*". The label must be unique: two entries of one name
// fail the expectation, and no match gives null.
QTreeWidgetItem* ItemLabelled(QWidget* dialog, const std::string& label) {
  const QList<QTreeWidgetItem*> found = TreeOf(dialog).findItems(
      QString::fromUtf8(label.c_str()), Qt::MatchExactly | Qt::MatchRecursive);
  EXPECT_EQ(found.size(), 1) << label;
  return found.isEmpty() ? nullptr : found.front();
}

// Makes the item current without a mouse click; the dialog answers by showing that item's page in
// the grid, which the tests read next.
void Select(QWidget* dialog, const std::string& label) {
  TreeOf(dialog).setCurrentItem(ItemLabelled(dialog, label));
}

// The labels under the folder (kind 3 or 5), in tree order.
Strings Labels(QWidget* dialog, int folderKind) {
  Strings labels;
  QTreeWidgetItem* root = TreeOf(dialog).topLevelItem(0);
  for (int i = 0; i < root->childCount(); ++i) {
    QTreeWidgetItem* folder = root->child(i);
    // Folders are told apart by kind, not by position. An empty folder gives an empty list.
    if (CTreeCtrlKrv::KindOf(folder) == folderKind) {
      for (int j = 0; j < folder->childCount(); ++j) {
        labels.push_back(folder->child(j)->text(0).toStdString());
      }
    }
  }
  return labels;
}

// The label comes back as shown, so a default culvert entry includes its "*". The tree must have a
// current item.
std::string Selected(QWidget* dialog) {
  return TreeOf(dialog).currentItem()->text(0).toStdString();
}

// Selects the item, types the name into its label editor (opened by F2) and presses Enter.
void RenameInTree(QWidget* dialog, const std::string& label, const char* name) {
  CTreeCtrlKrv& tree = TreeOf(dialog);
  Select(dialog, label);
  // F2 edits the current item, which is why the item is selected first.
  QTest::keyClick(&tree, Qt::Key_F2);
  QLineEdit* editor = ProfileTreeTest::LabelEditor(tree);
  // The assertion leaves this helper alone; the calling test carries on with its next line.
  ASSERT_NE(editor, nullptr) << label;
  editor->setText(QString::fromUtf8(name));
  QTest::keyClick(editor, Qt::Key_Return);
  // Lets queued events run, so that the new label is in place before the caller looks for it.
  SettleEventLoop();
}

bool AllValuesReadOnly(QWidget* dialog) {
  const CSpreadSheetTavik& grid = GridOf(dialog);
  // Starts at row 1 and looks at column 1, where the values the tests read and type are found. One
  // editable cell is enough for false.
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    if (grid.IsCellEditable(row, 1)) {
      return false;
    }
  }
  return true;
}

// Gives each test a fresh database with "Three" at index 1 and "Other" at index 2, behind the
// built-in profile at 0. `Run` is the way into the dialog, and `TearDown` removes the plots a test
// made before the base class cleans up.
class DlgKrvProfileTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    pmPlotDefaults(false);
    ProfileDatabase::InitProfileDatabase();
    EProfile three;
    three.m_name = "Three";
    three.m_replacementProfiles = {ReplacementEntry("Rural", 24, 2.0, 42, 10.0),
                                   ReplacementEntry("Urban", 30, 3.0, 48, 15.0),
                                   ReplacementEntry("Deep", 36, 4.5, 60, 25.5)};
    // Index 2 is "Deep", so the tree shows it as "Deep*".
    three.m_defaultReplacementProfile = 2;
    ProfileDatabase::AddProfile(three);
    EProfile other;
    other.m_name = "Other";
    // The sole entry has an empty name on purpose; the tree shows a substitute label for it.
    other.m_replacementProfiles = {ReplacementEntry("", 30, 3.0, 40, 15.0)};
    ProfileDatabase::AddProfile(other);
  }
  void TearDown() override {
    pmDeletePlots("Plots All");
    // Objects released with deleteLater are destroyed when their DeferredDelete events are
    // delivered. Sending these here, for all receivers, does it without waiting for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ShellTest::TearDown();
  }

  // Opens the dialog on the profile (the profile count: "<new>"), lets `act` work in it
  // and ends it with OK or Cancel; the dialog's result.
  bool Run(int profile, const std::function<void(QWidget*)>& act, bool ok = true) {
    ProfileDatabase::SelectProfile(profile);
    // The answer is registered before `EditProfiles`, since that call returns the dialog's result
    // and so comes back after the dialog has ended. The references captured here stay valid
    // because the callback runs inside that call.
    AnswerNextDialog([&](QWidget* dialog) {
      act(dialog);
      // Events queued by the callback's edits are handled before the button ends the dialog.
      SettleEventLoop();
      PressButton(*dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    return EditProfiles();
  }

  // These indexes follow the order of the `AddProfile` calls in `SetUp`.
  static constexpr int kThree = 1;
  static constexpr int kOther = 2;
};

// Index 0 is the built-in profile. OK still returns true on it, though its values cannot be
// edited.
TEST_F(DlgKrvProfileTest, TheBuiltInProfileIsReadOnlyButTakesItsDefault) {
  EXPECT_TRUE(Run(0, [](QWidget* dialog) {
    for (const int id : {CDlgKrvProfile::kAddReplacementId, CDlgKrvProfile::kAddRiprapClassId,
                         CDlgKrvProfile::kDuplicateId, CDlgKrvProfile::kDeleteId}) {
      EXPECT_FALSE(ButtonOf(dialog, id).isEnabled()) << id;
    }
    EXPECT_TRUE(AllValuesReadOnly(dialog));
    CTreeCtrlKrv& tree = TreeOf(dialog);
    // The waits keep clicks apart. The first stops this click from being joined to an earlier one
    // as a double click; the second gives an editor that opens with a delay time to appear, so
    // that finding none means something.
    ProfileTreeTest::WaitPastDoubleClickTime();
    ProfileTreeTest::ClickLabel(tree, tree.topLevelItem(0));
    ProfileTreeTest::WaitPastDoubleClickTime();
    EXPECT_EQ(ProfileTreeTest::LabelEditor(tree), nullptr);
    Select(dialog, "Standard (read-only)*");
    EXPECT_TRUE(AllValuesReadOnly(dialog));
    EXPECT_FALSE(ButtonOf(dialog, CDlgKrvProfile::kDeleteId).isEnabled());
    // Setting the default stays possible on a read-only profile. Here it picks the entry that is
    // already the default, so the "*" and the stored index 0 remain.
    ButtonOf(dialog, CDlgKrvProfile::kSetDefaultId).click();
    EXPECT_EQ(Labels(dialog, ProfileDlg::kCulvertFolder), Strings{"Standard (read-only)*"});
    Select(dialog, "CLASS III");
    EXPECT_TRUE(AllValuesReadOnly(dialog));
    EXPECT_EQ(GridOf(dialog).GetItemText(3, 1), "View Upper Range Gradation...");
    SaveScreenshot(*dialog, "ProfileDialogBuiltInClassUS.png");
  }));
  EXPECT_EQ(ProfileDatabase::GetProfile(0).m_defaultReplacementProfile, 0);
}

TEST_F(DlgKrvProfileTest, NewAppendsANewProfileAndCancelPutsNothing) {
  const int count = ProfileDatabase::GetProfileCount();
  // An index equal to the profile count stands for "<new>", so the profile created by OK lands at
  // index `count`.
  EXPECT_TRUE(Run(count, [](QWidget* dialog) {
    EXPECT_EQ(TreeOf(dialog).topLevelItem(0)->text(0), QStringLiteral("New Profile"));
    // A new profile begins with the read-only standard entry and ten riprap classes. That entry
    // stays locked although the profile around it belongs to the user.
    EXPECT_EQ(Labels(dialog, ProfileDlg::kCulvertFolder), Strings{"Standard (read-only)*"});
    const Strings classes = Labels(dialog, ProfileDlg::kRiprapFolder);
    // A failed assertion returns from the callback, after which `Run` still presses OK.
    ASSERT_EQ(classes.size(), 10u);
    EXPECT_EQ(classes.front(), "CLASS I");
    EXPECT_EQ(classes.back(), "CLASS X");
    Select(dialog, "Standard (read-only)*");
    EXPECT_TRUE(AllValuesReadOnly(dialog));
    EXPECT_FALSE(ButtonOf(dialog, CDlgKrvProfile::kDuplicateId).isEnabled());
    EXPECT_FALSE(ButtonOf(dialog, CDlgKrvProfile::kDeleteId).isEnabled());
  }));
  ASSERT_EQ(ProfileDatabase::GetProfileCount(), count + 1);
  EXPECT_EQ(ProfileDatabase::GetProfile(count).m_name, "New Profile");
  EXPECT_EQ(ProfileDatabase::GetSelectedProfileIndex(), count);

  // The count is now one higher, so this opens "<new>" again. Cancel must leave the count at
  // `count + 1`.
  EXPECT_FALSE(Run(
      ProfileDatabase::GetProfileCount(), [](QWidget*) {}, false));
  EXPECT_EQ(ProfileDatabase::GetProfileCount(), count + 1);
}

TEST_F(DlgKrvProfileTest, AnEmptyNamedEntryIsAnOrdinaryEditableEntry) {
  Run(kOther, [](QWidget* dialog) {
    // The tree shows a substitute label for the empty name, while the grid below shows the name as
    // stored, an empty text.
    Select(dialog, "new Culvert Assessment*");
    EXPECT_FALSE(AllValuesReadOnly(dialog));
    const CSpreadSheetTavik& grid = GridOf(dialog);
    EXPECT_EQ(grid.GetItemText(1, 1), "");
    // The page's order differs from that of the arguments in `SetUp` (30, 3.0, 40, 15.0). The four
    // values are all different, so two swapped rows would show up.
    EXPECT_EQ(grid.GetItemText(2, 1), "15.0");
    EXPECT_EQ(grid.GetItemText(3, 1), "3.0");
    EXPECT_EQ(grid.GetItemText(4, 1), "30");
    EXPECT_EQ(grid.GetItemText(5, 1), "40");
  });
}

// Deleting keeps each default on its entry; a default beyond the shortened list becomes
// its last entry, and an empty list has none.
TEST_F(DlgKrvProfileTest, DeleteKeepsTheDefaultOnItsEntry) {
  Run(kThree, [](QWidget* dialog) {
    // "Deep" is both the default and the last entry, at index 2. Two entries remain, so the
    // default falls back to index 1, "Urban", which also becomes the current item.
    Select(dialog, "Deep*");
    ButtonOf(dialog, CDlgKrvProfile::kDeleteId).click();
    EXPECT_EQ(Labels(dialog, ProfileDlg::kCulvertFolder), (Strings{"Rural", "Urban*"}));
    EXPECT_EQ(Selected(dialog), "Urban*");
  });
  EXPECT_EQ(ProfileDatabase::GetProfile(kThree).m_defaultReplacementProfile, 1);

  EProfile four = ProfileDatabase::GetProfile(kThree);
  four.m_replacementProfiles = {
      ReplacementEntry("A", 1, 1, 1, 1), ReplacementEntry("B", 1, 1, 1, 1),
      ReplacementEntry("C", 1, 1, 1, 1), ReplacementEntry("D", 1, 1, 1, 1)};
  // Index 2 is "C". Deleting "A" in front of it moves "C" to index 1, and the default has to
  // follow it there.
  four.m_defaultReplacementProfile = 2;
  ProfileDatabase::ReplaceProfile(kThree, four);
  Run(kThree, [](QWidget* dialog) {
    Select(dialog, "A");
    ButtonOf(dialog, CDlgKrvProfile::kDeleteId).click();
    EXPECT_EQ(Labels(dialog, ProfileDlg::kCulvertFolder), (Strings{"B", "C*", "D"}));
    EXPECT_EQ(Selected(dialog), "B");
    // Deletes the first riprap class; the riprap default must be 0 afterwards, which is again a
    // valid index.
    Select(dialog, "CLASS I");
    ButtonOf(dialog, CDlgKrvProfile::kDeleteId).click();
  });
  EXPECT_EQ(ProfileDatabase::GetProfile(kThree).m_defaultReplacementProfile, 1);
  EXPECT_EQ(ProfileDatabase::GetProfile(kThree).m_defaultRiprapClass, 0);

  Run(kOther, [](QWidget* dialog) {
    Select(dialog, "new Culvert Assessment*");
    ButtonOf(dialog, CDlgKrvProfile::kDeleteId).click();
    EXPECT_TRUE(Labels(dialog, ProfileDlg::kCulvertFolder).empty());
  });
  // With its one entry gone the list is empty, and -1 stands for no default.
  EXPECT_EQ(ProfileDatabase::GetProfile(kOther).m_defaultReplacementProfile, -1);
}

TEST_F(DlgKrvProfileTest, RefusedNamesKeepTheOldName) {
  Run(kThree, [](QWidget* dialog) {
    Select(dialog, "Three");
    // "Other" is the name of another profile in the database, so it is refused.
    TypeInGridCell(GridOf(dialog), 1, 1, "Other");
    EXPECT_EQ(TreeOf(dialog).topLevelItem(0)->text(0), QStringLiteral("Three"));
    Select(dialog, "Rural");
    // An entry may take neither the name of the built-in standard entry nor an empty one. "Hill"
    // then shows that the cell still takes a valid name after two refusals.
    TypeInGridCell(GridOf(dialog), 1, 1, "Standard (read-only)");
    TypeInGridCell(GridOf(dialog), 1, 1, "");
    EXPECT_EQ(GridOf(dialog).GetItemText(1, 1), "Rural");
    TypeInGridCell(GridOf(dialog), 1, 1, "Hill");
    EXPECT_EQ(Labels(dialog, ProfileDlg::kCulvertFolder), (Strings{"Hill", "Urban", "Deep*"}));
  });
  const EProfile stored = ProfileDatabase::GetProfile(kThree);
  EXPECT_EQ(stored.m_name, "Three");
  EXPECT_EQ(stored.m_replacementProfiles[0].m_name, "Hill");
}

// Each default riprap class stays on its class; a deleted default gives way to the class
// that takes its place.
TEST_F(DlgKrvProfileTest, DeleteKeepsTheDefaultRiprapClassOnItsEntry) {
  EProfile other = ProfileDatabase::GetProfile(kOther);
  // Index 4 is "CLASS V". Deleting "CLASS I" shifts it to 3; deleting "CLASS X", which lies behind
  // it, changes nothing more.
  other.m_defaultRiprapClass = 4;
  ProfileDatabase::ReplaceProfile(kOther, other);
  Run(kOther, [](QWidget* dialog) {
    Select(dialog, "CLASS I");
    ButtonOf(dialog, CDlgKrvProfile::kDeleteId).click();
    Select(dialog, "CLASS X");
    ButtonOf(dialog, CDlgKrvProfile::kDeleteId).click();
  });
  EXPECT_EQ(ProfileDatabase::GetProfile(kOther).m_defaultRiprapClass, 3);
  EXPECT_EQ(ProfileDatabase::GetProfile(kOther).m_riprapClasses[3].m_name, "CLASS V");

  Run(kOther, [](QWidget* dialog) {
    // "CLASS V" is the default by now, yet its label has no "*": the tree marks a default among
    // the culvert entries but not among the riprap classes. "CLASS VI" moves up to index 3 and
    // becomes the default.
    Select(dialog, "CLASS V");
    ButtonOf(dialog, CDlgKrvProfile::kDeleteId).click();
  });
  EXPECT_EQ(ProfileDatabase::GetProfile(kOther).m_defaultRiprapClass, 3);
  EXPECT_EQ(ProfileDatabase::GetProfile(kOther).m_riprapClasses[3].m_name, "CLASS VI");

  other = ProfileDatabase::GetProfile(kOther);
  // Three of the ten classes are gone, so index 6 is the last one, "CLASS IX". Deleting it leaves
  // indexes 0 to 5, and the default drops to 5.
  other.m_defaultRiprapClass = 6;
  ProfileDatabase::ReplaceProfile(kOther, other);
  Run(kOther, [](QWidget* dialog) {
    Select(dialog, "CLASS IX");
    ButtonOf(dialog, CDlgKrvProfile::kDeleteId).click();
  });
  EXPECT_EQ(ProfileDatabase::GetProfile(kOther).m_defaultRiprapClass, 5);
}

// The tree's label editor renames by the page's rules.
TEST_F(DlgKrvProfileTest, RenamingInTheTreeFollowsThePageRules) {
  Run(kThree, [](QWidget* dialog) {
    // These four names are refused: one taken by another profile, an empty one for the profile,
    // the reserved standard name, and an empty one for an entry. Each item must keep its old
    // label, or the later lookups by label would fail.
    RenameInTree(dialog, "Three", "Other");
    RenameInTree(dialog, "Three", "");
    RenameInTree(dialog, "Rural", "Standard (read-only)");
    RenameInTree(dialog, "Urban", "");
    EXPECT_EQ(TreeOf(dialog).topLevelItem(0)->text(0), QStringLiteral("Three"));
    EXPECT_EQ(Labels(dialog, ProfileDlg::kCulvertFolder), (Strings{"Rural", "Urban", "Deep*"}));
    // The name is typed without the "*"; the tree adds the mark again because the entry is still
    // the default.
    RenameInTree(dialog, "Deep*", "Gorge");
    EXPECT_EQ(Selected(dialog), "Gorge*");
    RenameInTree(dialog, "Three", "District 4");
    RenameInTree(dialog, "CLASS II", "Class 2 stone");
    // Units change while another page is shown, as they do between two openings.
    KorvaneProject::EKorvaneProject::SetUnits(true);
    // The renamed class is still the current item, so selecting it at once would change nothing.
    // Going to another item first makes the next selection fill the page anew, now in SI units.
    Select(dialog, "Gorge*");
    Select(dialog, "Class 2 stone");
    EXPECT_EQ(GridOf(dialog).GetItemText(6, 2), "mm");
    SaveScreenshot(*dialog, "ProfileDialogClassSI.png");
    Select(dialog, "District 4");
    EXPECT_EQ(GridOf(dialog).GetItemText(1, 1), "District 4");
    SaveScreenshot(*dialog, "ProfileDialogProfilePageSI.png");
  });
  const EProfile stored = ProfileDatabase::GetProfile(kThree);
  EXPECT_EQ(stored.m_name, "District 4");
  EXPECT_EQ(stored.m_replacementProfiles[0].m_name, "Rural");
  EXPECT_EQ(stored.m_replacementProfiles[1].m_name, "Urban");
  EXPECT_EQ(stored.m_replacementProfiles[2].m_name, "Gorge");
  EXPECT_EQ(stored.m_riprapClasses[1].m_name, "Class 2 stone");
}

// Add appends a copy of CLASS I; OK refuses two classes of one order, naming them, and takes
// the profile once each class has its own, sorted by order.
TEST_F(DlgKrvProfileTest, AddRiprapClassAppendsClassOneAndOkSortsTheClasses) {
  EProfile shown;
  TestSupport::MessageCollector messages;
  Run(kThree, [&shown, &messages](QWidget* dialog) {
    ButtonOf(dialog, CDlgKrvProfile::kAddRiprapClassId).click();
    const Strings classes = Labels(dialog, ProfileDlg::kRiprapFolder);
    ASSERT_EQ(classes.size(), 11u);
    EXPECT_EQ(classes.back(), "CLASS I");
    // Index 10 is the eleventh class. The new copy is the current item, so the grid edit further
    // down reaches it without a lookup by label, which two items named "CLASS I" would defeat.
    EXPECT_EQ(ProfileDlg::CTreeCtrlKrv::IndexOf(TreeOf(dialog).currentItem()), 10);
    PressButton(*dialog, QDialogButtonBox::Ok);
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "Riprap class order 1 is given to both \"CLASS I\" and \"CLASS I\"; each class "
              "needs its own order.");
    // Row 2 holds the class order. The copy gets 12 and "CLASS II" gets 11, so the orders are 1, 3
    // to 10, 11 and 12. Sorted, "CLASS III" comes to index 1, "CLASS II" to 9 and the copy to 10.
    TypeInGridCell(GridOf(dialog), 2, 1, "12");
    Select(dialog, "CLASS II");
    TypeInGridCell(GridOf(dialog), 2, 1, "11");
    KorvaneProject::EKorvaneProject::SetUnits(true);
    Select(dialog, "Urban");
    SaveScreenshot(*dialog, "ProfileDialogReplacementSI.png");
    // The edited profile is copied while the dialog still exists, for comparison with what OK
    // stores.
    shown = static_cast<CDlgKrvProfile*>(dialog)->Profile();
  });
  // OK stores the classes sorted by order, so the copy needs the same sorting before the two texts
  // can match.
  shown.SortRiprapClasses();
  EXPECT_EQ(ProfileGridTest::Written(ProfileDatabase::GetProfile(kThree)),
            ProfileGridTest::Written(shown));
  EXPECT_TRUE(ProfileDatabase::HaveProfilesChanged());
  const EProfile stored = ProfileDatabase::GetProfile(kThree);
  ASSERT_EQ(stored.m_riprapClasses.size(), 11u);
  EXPECT_EQ(stored.m_riprapClasses[0].m_name, "CLASS I");
  EXPECT_EQ(stored.m_riprapClasses[1].m_name, "CLASS III");
  EXPECT_EQ(stored.m_riprapClasses[9].m_name, "CLASS II");
  EXPECT_EQ(stored.m_riprapClasses[9].m_classNumber, 11);
  EXPECT_EQ(stored.m_riprapClasses[10].m_name, "CLASS I");
  EXPECT_EQ(stored.m_riprapClasses[10].m_classNumber, 12);
}

// Return on the tree, a class's page or a button other than OK never presses OK: the dialog
// stays open, and only OK itself stores the profile.
TEST_F(DlgKrvProfileTest, AStrayReturnNeverPressesOk) {
  const std::string before = ProfileGridTest::Written(ProfileDatabase::GetProfile(kThree));
  const bool stored = Run(
      kThree,
      [](QWidget* dialog) {
        // Keyboard focus belongs to the active window, so the dialog is made active before
        // `setFocus` is used.
        QApplication::setActiveWindow(dialog);
        Select(dialog, "CLASS IV");
        // The element type is spelled out because the three pointers have different types, from
        // which a braced list could not deduce one.
        for (QWidget* target : std::vector<QWidget*>{&TreeOf(dialog), &GridOf(dialog),
                                                     &ButtonOf(dialog, CDlgKrvProfile::kPlotId)}) {
          target->setFocus();
          QTest::keyClick(target, Qt::Key_Return);
          SettleEventLoop();
          EXPECT_TRUE(dialog->isVisible()) << target->metaObject()->className();
          // Leaves at once when a key has closed the dialog, as the remaining targets would no
          // longer be on screen.
          if (!dialog->isVisible()) {
            return;
          }
        }
        // Sends the keypad's Enter to the dialog itself, where QDialog would press a default
        // button if there were one.
        QTest::keyClick(dialog, Qt::Key_Enter);
        SettleEventLoop();
        EXPECT_TRUE(dialog->isVisible());
      },
      false);
  EXPECT_FALSE(stored);
  EXPECT_EQ(ProfileGridTest::Written(ProfileDatabase::GetProfile(kThree)), before);
}

TEST_F(DlgKrvProfileTest, PlotShowsTheFolderOrTheClass) {
  Run(kThree, [](QWidget* dialog) {
    Select(dialog, "Riprap Classes");
    ButtonOf(dialog, CDlgKrvProfile::kPlotId).click();
    std::vector<std::string> names;
    // The newest plot is the last in the list. With the folder selected it has one curve for each
    // of the ten classes.
    ThePlotList().Plots().back()->GetCurveNames(names);
    EXPECT_EQ(names.size(), 10u);
    Select(dialog, "CLASS IV");
    ButtonOf(dialog, CDlgKrvProfile::kPlotId).click();
    ThePlotList().Plots().back()->GetCurveNames(names);
    // `names` still held ten entries before this call; a single name shows that they were
    // replaced, not added to.
    EXPECT_EQ(names, Strings{"CLASS IV"});
  });
}

TEST_F(DlgKrvProfileTest, CancelLeavesTheProfilesAndMarksTheDatabaseChanged) {
  const EProfile before = ProfileDatabase::GetProfile(kThree);
  EXPECT_FALSE(Run(
      kThree,
      [](QWidget* dialog) {
        Select(dialog, "Rural");
        ButtonOf(dialog, CDlgKrvProfile::kDeleteId).click();
        SaveScreenshot(*dialog, "ProfileDialogEditableUS.png");
      },
      false));
  TestSupport::ScratchFile written;
  TestSupport::ScratchFile expected;
  // Both versions are written out and compared as text, which covers whatever `WriteToFile` puts
  // in the file. "Rural", deleted before Cancel, must still be there.
  ProfileDatabase::GetProfile(kThree).WriteToFile(written.get());
  before.WriteToFile(expected.get());
  EXPECT_EQ(written.Contents(), expected.Contents());
  EXPECT_TRUE(ProfileDatabase::HaveProfilesChanged());
}

}  // namespace
