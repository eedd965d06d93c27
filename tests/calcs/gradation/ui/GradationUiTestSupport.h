// What the gradation dialog tests share: finding controls and grid rows, typing particle
// sizes into the x/y series editor, and the measured counts of the tests.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "calcs/gradation/ParticleCountCalcs.h"
#include "core/BusyCursor.h"
#include "core/KorvaneProject.h"
#include "kit/DlgXYSeries.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/PlotInterface.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/ShellTest.h"

namespace GradationUiTest {

// The pebble count of the tests: ten stones (in).
inline const std::vector<double> kPebbleSizes{1.0, 1.3, 1.7, 2.2, 2.6, 3.1, 3.9, 4.4, 5.2, 6.5};

template <typename Widget>
Widget* Control(const QWidget* dialog, int id) {
  auto* widget = qobject_cast<Widget*>(FindControl(dialog, id));
  EXPECT_NE(widget, nullptr) << id;
  return widget;
}

// Holds each computation that starts on a worker (at its first busy guard) while closed,
// so that a test sees it running whatever the machine's load; the interface thread
// passes. It must outlive the dialogs whose workers it holds: it replaces the busy hook
// for its lifetime.
class WorkerGate {
 public:
  WorkerGate() {
    BusyCursor::SetBusyHook([this](bool busy) {
      if (!busy || QThread::currentThread() == qApp->thread()) {
        return;
      }
      std::unique_lock<std::mutex> lock(m_mutex);
      m_holding = true;
      m_changed.wait(lock, [this] { return m_open; });
      m_holding = false;
    });
  }
  ~WorkerGate() {
    Open();
    BusyCursor::SetBusyHook({});
  }
  WorkerGate(const WorkerGate&) = delete;
  WorkerGate& operator=(const WorkerGate&) = delete;

  void Open() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_open = true;
    m_changed.notify_all();
  }
  // Holds the next worker.
  void Close() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_open = false;
  }
  // Lets the event loop run until a worker waits at the gate; false after a minute.
  bool WaitUntilHolding() {
    return QTest::qWaitFor(
        [this] {
          const std::lock_guard<std::mutex> lock(m_mutex);
          return m_holding;
        },
        60000);
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_open = false;
  bool m_holding = false;
};

inline void Press(const QWidget* dialog, int id) {
  Control<QPushButton>(dialog, id)->click();
  SettleEventLoop();
}

// The texts of the row's first `columns` cells.
inline std::vector<std::string> RowTexts(const CSpreadSheetTavik& grid, int row, int columns) {
  std::vector<std::string> texts;
  for (int column = 0; column < columns; ++column) {
    texts.push_back(grid.GetItemText(row, column));
  }
  return texts;
}

// The row whose label (column 0) is the text; -1 when there is none.
inline int RowOf(const CSpreadSheetTavik& grid, const std::string& label) {
  for (int row = 0; row < grid.GetRowCount(); ++row) {
    if (grid.GetItemText(row, 0) == label) {
      return row;
    }
  }
  return -1;
}

// Closes the x/y series editor with OK or Cancel.
inline void CloseEditor(QWidget* editor, bool ok) {
  Control<QPushButton>(editor,
                       ok ? XYSeries::CDlgXYSeries::kOkId : XYSeries::CDlgXYSeries::kCancelId)
      ->click();
}

// Types the sizes into the open x/y series editor of a transect and presses OK.
// Makes the editor the active window, as the user's first click does.
inline void ActivateEditor(QWidget* editor) {
  QApplication::setActiveWindow(editor);
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
}

inline void TypeSizesAndConfirm(QWidget* editor, const std::vector<const char*>& sizes) {
  ActivateEditor(editor);
  auto* count = Control<CEditTavikInt>(editor, XYSeries::CDlgXYSeries::kPointCountId);
  auto* grid = Control<CSpreadSheetTavik>(editor, XYSeries::CDlgXYSeries::kGridId);
  count->setFocus();
  QCoreApplication::processEvents();
  count->selectAll();
  QTest::keyClicks(count, QString::number(static_cast<int>(sizes.size())));
  grid->setFocus();
  QCoreApplication::processEvents();
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    TypeInGridCell(*grid, static_cast<int>(i) + 1, 1, sizes[i]);
  }
  CloseEditor(editor, true);
}

// Picks the entry of the drop-down list in the row's value cell and ends with Enter.
inline void ChooseInRow(CSpreadSheetTavik& grid, int row, const char* option) {
  ASSERT_GE(row, 0) << option;
  grid.setCurrentCell(row, 1);
  grid.editItem(grid.item(row, 1));
  auto* list = qobject_cast<QComboBox*>(grid.indexWidget(grid.model()->index(row, 1)));
  ASSERT_NE(list, nullptr) << row;
  const int index = list->findText(QString::fromUtf8(option));
  ASSERT_GE(index, 0) << option;
  list->setCurrentIndex(index);
  QTest::keyClick(list, Qt::Key_Return);
  SettleEventLoop();
}

// A fixture that closes the plot windows a test opened.
class GradationDialogTest : public ShellTest {
 public:
  // For the helpers outside the fixture.
  static void AnswerNext(const std::function<void(QWidget* dialog)>& answer) {
    AnswerNextDialog(answer);
  }

 protected:
  void TearDown() override {
    pmDeletePlots("Plots All");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ShellTest::TearDown();
  }
};

// The same in U.S. units (false) and SI (true).
class UnitsDialogTest : public GradationDialogTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    GradationDialogTest::SetUp();
    KorvaneProject::EKorvaneProject::SetUnits(GetParam());
  }
  static bool SI() { return GetParam(); }
  static const char* Length() { return SI() ? "mm" : "in"; }
};

// Opens a dialog through `open` while `edit` works in it and then presses OK or Cancel;
// the result is open's.
inline bool RunAnswering(const std::function<bool()>& open, bool ok,
                         const std::function<void(QWidget*)>& edit) {
  GradationDialogTest::AnswerNext([&](QWidget* dialog) {
    edit(dialog);
    PressButton(*dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
  });
  return open();
}

}  // namespace GradationUiTest
