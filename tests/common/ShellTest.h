// A fresh project, profile database and registry for each main-window test, with the
// program's own calculators and editors registered; the message sink goes back to the
// default afterwards. Documents are never handed to a viewer: their URLs are kept.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

#include "kit/DocumentViewer.h"
#include "tavikutil/DialogTavik.h"
#include "tests/common/QtTestApp.h"

// Clicks the standard button of the dialog's button box.
void PressButton(QWidget& dialog, QDialogButtonBox::StandardButton which);
// Writes the widget's picture beside the test program once pending events have run.
void SaveScreenshot(QWidget& widget, const std::string& fileName);
// The same for several windows (a dialog, its plot window, an open menu) in one picture,
// each where it stands on the screen.
void SaveScreenshot(const std::vector<QWidget*>& windows, const std::string& fileName);

class CMainFrame;
class CSpreadSheetTavik;
class QLineEdit;

// The labels of the main window's project tree: the root, then each analysis.
std::vector<std::string> ProjectTreeLabels(const CMainFrame& frame);

// Runs the Delete command on the analysis selected in the tree, its question answered Yes.
void DeleteSelectedAnalysis(CMainFrame& frame);

// Types the text into the grid's cell and presses Enter, as the user does, and lets the
// event loop commit the edit.
void TypeInGridCell(CSpreadSheetTavik& grid, int row, int column, const char* text);

// Picks the option of the grid's list cell as the user does: a click on the cell's arrow
// opens the list, a click on the option picks it; the event loop then runs. What the user
// does next (a click on a label or on the window's background) takes the focus nowhere,
// so nothing but the pick itself may end the edit.
void ChooseInGridCell(CSpreadSheetTavik& grid, int row, int column, int option);

// Goes down the grid and, in every editable list cell with more than one option, picks
// the next option (ChooseInGridCell), then types the text of an editable number cell
// over itself: after each step the row keeps its label and the cell shows the option
// picked, with no editor left open. Returns how many list cells were picked.
int SweepGridChoices(CSpreadSheetTavik& grid);

// The ways a user empties a number entry: its whole text selected and Backspace pressed,
// Delete pressed (on a grid cell that is not being edited: the grid's own clearing), or its
// text typed over and the typed key taken back.
enum class Emptying { kBackspace, kDelete, kTypedOver };
const char* EmptyingName(Emptying how);
// Empties the grid's cell as the user does and ends the edit with Return.
void EmptyGridCell(CSpreadSheetTavik& grid, int row, int column, Emptying how);
// Empties the field as the user does and moves the focus on to the other widget.
void EmptyField(QLineEdit& field, Emptying how, QWidget& other);

// The batch run with the arguments ("-openrunsave", "-open_dlg") in this process, as the
// program runs it; its exit code. The project is reset afterwards.
int RunBatchHere(const std::vector<std::string>& arguments);

// Lets the event loop commit a grid edit and run what the dialog deferred to its next
// pass; under load one timed wait may end before that pass.
void SettleEventLoop();

// Escape as the user presses it, on the dialog's widget with the focus, with the engine's
// questions answered by `answer`; the questions it asked.
std::vector<std::string> PressEscape(QWidget& dialog, int answer);

// What the project holds: every analysis's block, but for the identifiers that a read gives
// the analyses held in others.
std::string ProjectBlocksWithoutGuids();

// The kind's name as a new analysis of it is called, with its type id.
std::string KindName(int typeId);

// Expects every call to refuse (return false) without showing a modal dialog; a dialog
// that one does show is closed at once, so that the fault fails instead of hanging.
void ExpectEachRefusesWithoutADialog(const std::vector<std::function<bool()>>& calls);

class ShellTest : public ::testing::Test, public TestSupport::WithApplication {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the action while the next modal dialog is answered by `answer` (which gets
  // the dialog).
  static void AnswerNextDialog(const std::function<void(QWidget* dialog)>& answer);
  // Saves the project to the path and runs "-open_dlg 0 0" on it twice, `edit` answering
  // the dialog (true when it is the dialog expected): cancelled, the run exits -1 and
  // leaves the file as it was; confirmed, it exits 1. The project is reset after each run,
  // so that the caller reads the saved file back.
  static void ExpectOpenDialogKindZeroSavesOnlyAfterOk(
      const std::string& path, const std::function<bool(QWidget* dialog)>& edit);
  // The same with "-open_dlg 0 <dialogKind>".
  static void ExpectOpenDialogSavesOnlyAfterOk(const std::string& path, int dialogKind,
                                               const std::function<bool(QWidget* dialog)>& edit);
  // Picks the path in the next file dialog.
  static void ChooseInNextFileDialog(const std::string& path);
  // The user's profile database file.
  static std::string DatabaseFile();

  // The URLs of the documents the shell opened in the viewer; no viewer starts in tests.
  std::vector<std::string> m_openedDocuments;

 private:
  DocumentViewer::ScopedOpener m_viewer{[this](const QUrl& url) {
    m_openedDocuments.push_back(url.toString().toStdString());
    return true;
  }};
};

// The shell with the program's question before a dialog throws its changes away, as the
// window asks it.
class DiscardQuestionTest : public ShellTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Reads the fixture project afresh; the index of its first analysis of the kind (-1: none).
  static int LoadFirstOfKind(const std::string& fixture, int kind);

 private:
  CDialogTavik::DiscardQuestion m_previous;
};
