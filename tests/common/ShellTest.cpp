/*
 * Drives dialogs, grid cells and the main window with key, mouse and timer events, and resets the
 * state that window tests share. A modal dialog blocks the code that opens it, so its answer is
 * queued as a zero timer first and runs inside the dialog's own event loop. Grid and field helpers
 * work through the live editor widget, then let the event loop settle before anyone reads the
 * result. The project, the profile database and the message sink outlive a single test, so the
 * fixtures reset them around each one, and the batch helpers reset the project after a run.
 */
#include "tests/common/ShellTest.h"

#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>

#include "app/CommandIds.h"
#include "app/KorvaneApp.h"
#include "app/MainFrame.h"
#include "app/MessageBoxSink.h"
#include "app/RegisterEditors.h"
#include "app/TreeBar.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/ProfileStore.h"
#include "kit/EditorRegistry.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tavikutil/TavikMessage.h"
#include "tests/common/TestSupport.h"

namespace {

// The interface library's messages (a refused entry in a number field or a grid cell)
// reach the engine's sink, as the program's start-up arranges, so that the tests' sinks
// see them and no box waits for a user.
[[maybe_unused]] const bool kLibraryMessagesReachTheSink = [] {
  xgSetMessageHandler([](const std::string& text) {
    ZovCalcs::ShowMessageBox(text, ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  });
  // The value only gives the constant an initializer, which installs the handler during static
  // initialization without any fixture calling it.
  return true;
}();

}  // namespace

void PressButton(QWidget& dialog, QDialogButtonBox::StandardButton which) {
  // The dialog must hold a button box with this button, as both lookups are used directly; with
  // several boxes, the first one found is taken.
  dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

void SaveScreenshot(QWidget& widget, const std::string& fileName) {
  SaveScreenshot(std::vector<QWidget*>{&widget}, fileName);
}

void SaveScreenshot(const std::vector<QWidget*>& windows, const std::string& fileName) {
  // processEvents alone can leave deferred deletions pending, so widgets already given up are
  // destroyed here before they can show in the picture.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  // A widget never shown takes its size when grabbed, so the places are read afterwards.
  std::vector<QPixmap> pictures;
  for (QWidget* window : windows) {
    pictures.push_back(window->grab());
  }
  // Grows to the bounding rectangle of all the windows. Windows at (100, 50) of 400x300 and at
  // (450, 80) of 200x100 give 550x300 from (100, 50), and the second is then drawn at (350, 30).
  QRect screen;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    screen |= QRect(windows[i]->frameGeometry().topLeft(), pictures[i].size());
  }
  QPixmap picture(screen.size());
  picture.fill(Qt::darkGray);
  QPainter painter(&picture);
  for (std::size_t i = 0; i < windows.size(); ++i) {
    painter.drawPixmap(windows[i]->frameGeometry().topLeft() - screen.topLeft(), pictures[i]);
  }
  // The painter must let go of the pixmap before it is saved.
  painter.end();
  // The fastest compression but one: hundreds of pictures a run, looked at now and then.
  constexpr int kQuickPng = 80;
  EXPECT_TRUE(
      picture.save(QCoreApplication::applicationDirPath() + "/" + QString::fromStdString(fileName),
                   nullptr, kQuickPng))
      << fileName;
}

void DeleteSelectedAnalysis(CMainFrame& frame) {
  // The collector must exist before the command triggers, because the question is asked and
  // answered within that call.
  const TestSupport::MessageCollector yes(ZovCalcs::MessageBox::kIdYes);
  frame.Action(CommandId::kDeleteCalc)->trigger();
}

std::vector<std::string> ProjectTreeLabels(const CMainFrame& frame) {
  std::vector<std::string> labels;
  QTreeWidgetItem* root = frame.TreeBar()->RootItem();
  labels.push_back(root->text(0).toStdString());
  // Takes the root's direct children only; anything nested deeper is left out.
  for (int i = 0; i < root->childCount(); ++i) {
    labels.push_back(root->child(i)->text(0).toStdString());
  }
  return labels;
}

void SettleEventLoop() {
  QTest::qWait(20);
  // Work that one pass queues for later gets a further pass to run in.
  for (int pass = 0; pass < 3; ++pass) {
    QCoreApplication::processEvents();
  }
}

std::vector<std::string> PressEscape(QWidget& dialog, int answer) {
  QApplication::setActiveWindow(&dialog);
  SettleEventLoop();
  // Created after the first settling, so that only messages raised by the Escape itself are
  // collected.
  TestSupport::MessageCollector asked(answer);
  QWidget* focus = QApplication::focusWidget();
  // Without a focus widget, or with the focus in another window, the key goes to the dialog
  // itself.
  QTest::keyClick(focus != nullptr && focus->window() == &dialog ? focus : &dialog, Qt::Key_Escape);
  SettleEventLoop();
  std::vector<std::string> texts;
  for (const auto& message : asked.Messages()) {
    texts.push_back(message.text);
  }
  return texts;
}

std::string ProjectBlocksWithoutGuids() {
  using KorvaneProject::EKorvaneProject;
  std::string blocks;
  for (int index = 0; index < EKorvaneProject::GetNumCalcs(); ++index) {
    std::istringstream lines(TestSupport::Written(*EKorvaneProject::GetCalcAt(index)));
    for (std::string line; std::getline(lines, line);) {
      const std::string keyword = line.substr(0, line.find(' '));
      // Drops lines whose first word ends in GUID: "ABCGUID 1" is compared from index 3 and
      // dropped, "GUIDE 1" is compared as "UIDE" and kept. The length test comes first because
      // size() - 4 would wrap around on a shorter word. A line without a space counts as one word.
      if (keyword.size() < 4 || keyword.compare(keyword.size() - 4, 4, "GUID") != 0) {
        blocks += line + "\n";
      }
    }
  }
  return blocks;
}

std::string KindName(int typeId) {
  // An unregistered type still gets a readable name: 99 gives "kind (type 99)".
  const ZovCalcs::CalculatorTypeEntry* entry = ZovCalcs::FindCalculatorType(typeId);
  return (entry != nullptr ? entry->defaultName : std::string("kind")) + " (type " +
         std::to_string(typeId) + ")";
}

void TypeInGridCell(CSpreadSheetTavik& grid, int row, int column, const char* text) {
  grid.setCurrentCell(row, column);
  grid.editItem(grid.item(row, column));
  auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row, column)));
  // A failed assertion leaves only this helper; the caller goes on with the failure recorded.
  ASSERT_NE(editor, nullptr) << row << "," << column;
  editor->setText(QString::fromUtf8(text));
  QTest::keyClick(editor, Qt::Key_Return);
  SettleEventLoop();
}

void ChooseInGridCell(CSpreadSheetTavik& grid, int row, int column, int option) {
  grid.window()->activateWindow();
  SettleEventLoop();
  const QRect cell = grid.visualRect(grid.model()->index(row, column));
  // Aims at the drop arrow, 3 pixels in from the right edge and 4 below the top: a cell ending at
  // x 199 with its top at y 40 is clicked at (196, 44). visualRect is in viewport coordinates, so
  // the click goes to the viewport, not to the grid.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 3, cell.top() + 4));
  auto* list = qobject_cast<QComboBox*>(grid.indexWidget(grid.model()->index(row, column)));
  ASSERT_NE(list, nullptr) << row << "," << column;
  SettleEventLoop();
  // The list closes as the option is clicked and hands the focus back to the cell's editor.
  list->hidePopup();
  SettleEventLoop();
  list->setCurrentIndex(option);
  // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is sent by
  // hand after the index is set.
  emit list->activated(option);
  SettleEventLoop();
}

namespace {

bool IsChoiceCell(const CSpreadSheetTavik& grid, int row, int column) {
  const auto* list = dynamic_cast<const CGridCellCombo*>(grid.GetCell(row, column));
  // With a single option, the next one would be the same option and a pick would prove nothing.
  return list != nullptr && list->GetOptions().size() > 1 && list->DropArrowShown() &&
         grid.IsCellEditable(row, column);
}

// A filled number cell other than the one given; (-1, -1) when there is none.
std::pair<int, int> OtherNumberCell(const CSpreadSheetTavik& grid, int row, int column) {
  // Searches row by row from row 1, as the sweep does; another column of the given row also
  // qualifies.
  for (int r = 1; r < grid.GetRowCount(); ++r) {
    for (int c = 0; c < grid.GetColumnCount(); ++c) {
      const CGridCell* cell = grid.GetCell(r, c);
      if ((r != row || c != column) && cell != nullptr && cell->Kind() == kColTypeReal &&
          grid.IsCellEditable(r, c) && !cell->GetText().empty()) {
        return {r, c};
      }
    }
  }
  return {-1, -1};
}

}  // namespace

int SweepGridChoices(CSpreadSheetTavik& grid) {
  int picked = 0;
  // The row and column counts are read again at each step, so the loop follows a grid whose size
  // changes after a pick.
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
      if (!IsChoiceCell(grid, row, column)) {
        continue;
      }
      const auto* list = dynamic_cast<const CGridCellCombo*>(grid.GetCell(row, column));
      // Wraps past the end: with three options, index 2 leads to 0.
      const int option = (list->GetIndex() + 1) % static_cast<int>(list->GetOptions().size());
      const std::string text = list->GetOptions()[static_cast<std::size_t>(option)];
      // The label and the option's text are copied before the pick, so the checks compare with
      // what stood there beforehand.
      const std::string label = grid.GetItemText(row, 0);
      SCOPED_TRACE(label + " -> " + text);
      ChooseInGridCell(grid, row, column, option);
      ++picked;
      const auto expectKept = [&] {
        EXPECT_EQ(grid.GetItemText(row, 0), label);
        EXPECT_EQ(grid.GetItemText(row, column), text);
        // An index widget still present would mean that the cell's editor is open.
        EXPECT_EQ(grid.indexWidget(grid.model()->index(row, column)), nullptr);
      };
      expectKept();
      const auto [otherRow, otherColumn] = OtherNumberCell(grid, row, column);
      if (otherRow >= 0) {
        const std::string other = grid.GetItemText(otherRow, otherColumn);
        // Retyping a number's own text commits an edit without a new value, so the picked option
        // has to outlast an edit elsewhere in the grid.
        TypeInGridCell(grid, otherRow, otherColumn, other.c_str());
        expectKept();
      }
    }
  }
  return picked;
}

const char* EmptyingName(Emptying how) {
  switch (how) {
    case Emptying::kBackspace:
      return "Backspace";
    case Emptying::kDelete:
      return "Delete";
    case Emptying::kTypedOver:
      return "TypedOver";
  }
  // Reached only by a value outside the three enumerators.
  return "";
}

void EmptyGridCell(CSpreadSheetTavik& grid, int row, int column, Emptying how) {
  grid.setFocus();
  grid.setCurrentCell(row, column);
  if (how == Emptying::kDelete) {
    // The key goes to the grid with no editor open, so there is no Return to press afterwards.
    QTest::keyClick(&grid, Qt::Key_Delete);
    SettleEventLoop();
    return;
  }
  // F2 opens the editor on the text; a typed key opens it on that key alone.
  QTest::keyClick(&grid, how == Emptying::kBackspace ? Qt::Key_F2 : Qt::Key_5);
  auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row, column)));
  ASSERT_NE(editor, nullptr) << row << "," << column;
  // After F2 the whole text must be selected for one Backspace to clear it; after typing 5, that
  // Backspace removes the single character.
  if (how == Emptying::kBackspace) {
    editor->selectAll();
  }
  QTest::keyClick(editor, Qt::Key_Backspace);
  ASSERT_TRUE(editor->text().isEmpty());
  QTest::keyClick(editor, Qt::Key_Return);
  SettleEventLoop();
}

void EmptyField(QLineEdit& field, Emptying how, QWidget& other) {
  field.setFocus(Qt::TabFocusReason);
  field.selectAll();
  if (how == Emptying::kTypedOver) {
    // The 5 replaces the selected text, leaving one character for the Backspace below.
    QTest::keyClick(&field, Qt::Key_5);
  }
  QTest::keyClick(&field, how == Emptying::kDelete ? Qt::Key_Delete : Qt::Key_Backspace);
  ASSERT_TRUE(field.text().isEmpty());
  other.setFocus(Qt::OtherFocusReason);
  SettleEventLoop();
}

void ExpectEachRefusesWithoutADialog(const std::vector<std::function<bool()>>& calls) {
  bool opened = false;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    // The timer fires only when an event loop runs, which during the call means a dialog's own
    // loop. It must be queued before the call, since a modal dialog would hold up everything after
    // it.
    QTimer::singleShot(0, [&opened] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        opened = true;
        dialog->close();
      }
    });
    EXPECT_FALSE(calls[i]()) << "call " << i;
  }
  // Timers of calls that opened nothing are still pending and refer to the local flag, so they
  // must run before this function returns.
  QCoreApplication::processEvents();
  EXPECT_FALSE(opened);
}

void ShellTest::ExpectOpenDialogKindZeroSavesOnlyAfterOk(
    const std::string& path, const std::function<bool(QWidget* dialog)>& edit) {
  ExpectOpenDialogSavesOnlyAfterOk(path, 0, edit);
}

void ShellTest::ExpectOpenDialogSavesOnlyAfterOk(const std::string& path, int dialogKind,
                                                 const std::function<bool(QWidget* dialog)>& edit) {
  ASSERT_TRUE(KorvaneProject::EKorvaneProject::SaveFile(path));
  const std::string before = TestSupport::ReadWholeFile(path);
  KorvaneProject::EKorvaneProject::ResetAll();
  // Cancel comes first, while the file still holds the text read above; the confirmed run may
  // rewrite it.
  for (const bool ok : {false, true}) {
    bool shown = false;
    AnswerNextDialog([&shown, &edit, ok](QWidget* dialog) {
      shown = edit(dialog);
      PressButton(*dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    CKorvaneApp app({"-open_dlg", "0", std::to_string(dialogKind), path});
    EXPECT_EQ(app.InitInstance(), ok);
    EXPECT_EQ(app.ExitInstance(), ok ? 1 : -1);
    // Fails when no dialog came up, as well as when the edit did not recognise the one that did.
    EXPECT_TRUE(shown);
    if (!ok) {
      EXPECT_EQ(TestSupport::ReadWholeFile(path), before);
    }
    KorvaneProject::EKorvaneProject::ResetAll();
  }
}

int RunBatchHere(const std::vector<std::string>& arguments) {
  CKorvaneApp app(arguments);
  app.InitInstance();
  // The exit code is taken before the project is reset.
  const int exitCode = app.ExitInstance();
  KorvaneProject::EKorvaneProject::ResetAll();
  return exitCode;
}

void ShellTest::SetUp() {
  KorvaneProject::EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
  ProfileStore::SetDatabaseFolder("");
  // Each test starts with the first run of the database (CTest's data folder is private).
  std::filesystem::remove(DatabaseFile());
  RegisterCalculatorTypes();
  RegisterEditors();
}

void ShellTest::TearDown() {
  KorvaneProject::EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
  ZovCalcs::SetMessageSink({});
}

void DiscardQuestionTest::SetUp() {
  ShellTest::SetUp();
  // The old question must be taken out before the program's own is installed, or TearDown would
  // put back the wrong one.
  m_previous = CDialogTavik::SetDiscardQuestion({});
  InstallDiscardQuestion();
}

void DiscardQuestionTest::TearDown() {
  CDialogTavik::SetDiscardQuestion(m_previous);
  ShellTest::TearDown();
}

int DiscardQuestionTest::LoadFirstOfKind(const std::string& fixture, int kind) {
  KorvaneProject::EKorvaneProject::ResetAll();
  TestSupport::ScratchFile in(TestSupport::ReadWholeFile(TestSupport::TestDataPath(fixture)));
  EXPECT_TRUE(KorvaneProject::EKorvaneProject::Read(in.get()));
  return KorvaneProject::EKorvaneProject::FindCalcOfType(0, kind);
}

void ShellTest::AnswerNextDialog(const std::function<void(QWidget* dialog)>& answer) {
  // Call this before the action that opens the dialog. The answer is captured by copy because the
  // timer fires after this function has returned; if an event loop runs before any dialog is up,
  // the null check fails the test.
  QTimer::singleShot(0, [answer] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    answer(dialog);
    // A failed check inside the answer must not leave the dialog waiting for a user.
    auto* modal = qobject_cast<QDialog*>(dialog);
    // HasFailure covers the whole test so far, so an earlier failure also closes a dialog that the
    // answer left open.
    if (::testing::Test::HasFailure() && modal != nullptr && modal->isVisible()) {
      modal->reject();
    }
  });
}

void ShellTest::ChooseInNextFileDialog(const std::string& path) {
  AnswerNextDialog([path](QWidget* widget) {
    auto* dialog = qobject_cast<QFileDialog*>(widget);
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(QString::fromStdString(path));
    // accept is protected in QFileDialog but public in QDialog; the call is virtual, so the file
    // dialog's own version still runs.
    static_cast<QDialog*>(dialog)->accept();
  });
}

std::string ShellTest::DatabaseFile() {
  // The folder is joined as it stands, with no separator added here.
  return ProfileStore::GetDatabaseFolder() + "KrvDatabase.krvdb";
}
