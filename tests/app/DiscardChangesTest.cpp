// Escape and Cancel ask before they throw away a change however it was made: in every kind's
// dialog a choice made with the mouse (a list cell's option, a check box, a radio button) that
// OK would store is asked about, and a No keeps the dialog open with the change; with nothing
// changed, also after keys that change nothing (select-all), Escape closes at once.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/MessageBoxSink.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/ZovCalcs.h"
#include "kit/EditorRegistry.h"
#include "tavikutil/DialogTavik.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

constexpr const char* kProject = "app/every_kind_computed.kvn";
// The mouse changes tried per dialog, at most.
constexpr int kMostTries = 16;

// The changes a user makes with the mouse on the page shown, in the order the dialog shows
// them: in each visible grid, the next option of each list cell, a click on each button or
// check-box cell and a paste from the cell menu into each number cell; then a click on each
// check box, on each radio button not checked and on each push button but OK, Cancel, Help
// and the page buttons.
std::vector<std::function<void()>> MouseChanges(QWidget& dialog) {
  std::vector<std::function<void()>> changes;
  for (CSpreadSheetTavik* grid : dialog.findChildren<CSpreadSheetTavik*>()) {
    if (!grid->isVisible()) {
      continue;
    }
    QPointer<CSpreadSheetTavik> held(grid);
    for (int row = 1; row < grid->GetRowCount(); ++row) {
      for (int column = 0; column < grid->GetColumnCount(); ++column) {
        const CGridCell* cell = grid->GetCell(row, column);
        if (cell == nullptr || !grid->IsCellEditable(row, column) || grid->isRowHidden(row)) {
          continue;
        }
        const auto* list = dynamic_cast<const CGridCellCombo*>(cell);
        if (list != nullptr && list->GetOptions().size() > 1 && list->DropArrowShown()) {
          const int option = (list->GetIndex() + 1) % static_cast<int>(list->GetOptions().size());
          changes.push_back([held, row, column, option] {
            if (held != nullptr) {
              ChooseInGridCell(*held, row, column, option);
            }
          });
        } else if (cell->Kind() == kColTypeButton || cell->Kind() == kColTypeCheck) {
          changes.push_back([held, row, column] {
            if (held != nullptr) {
              const QRect rect = held->visualRect(held->model()->index(row, column));
              QTest::mouseClick(held->viewport(), Qt::LeftButton, {}, rect.center());
              SettleEventLoop();
            }
          });
        } else if (cell->Kind() == kColTypeReal && !cell->GetText().empty()) {
          changes.push_back([held, row, column] {
            if (held != nullptr) {
              QApplication::clipboard()->setText(QStringLiteral("1.5"));
              held->setCurrentCell(row, column);
              std::unique_ptr<QMenu> menu(held->CreateCellMenu(row, column));
              menu->actions().at(2)->trigger();
              SettleEventLoop();
            }
          });
        }
      }
    }
  }
  const QStringList skipped = {"OK", "Cancel", "Help", "Next >", "< Previous"};
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    const bool box = qobject_cast<QCheckBox*>(button) != nullptr;
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const bool push = qobject_cast<QPushButton*>(button) != nullptr;
    if (!button->isVisible() || !button->isEnabled() || (radio && button->isChecked()) ||
        (push && skipped.contains(button->text())) || !(box || radio || push)) {
      continue;
    }
    QPointer<QAbstractButton> held(button);
    changes.push_back([held] {
      if (held != nullptr) {
        QTest::mouseClick(held, Qt::LeftButton, {}, QPoint(6, held->height() / 2));
        SettleEventLoop();
      }
    });
  }
  return changes;
}

// Makes the change-th mouse change of the dialog, going on to its next pages with its "Next >"
// button where the page shown holds fewer; false when the dialog holds no such change.
bool MakeMouseChange(QWidget& dialog, int change) {
  for (int page = 0; page < 10; ++page) {
    const std::vector<std::function<void()>> changes = MouseChanges(dialog);
    if (change < static_cast<int>(changes.size())) {
      changes[static_cast<std::size_t>(change)]();
      // A sub-dialog the change opened is answered (SubDialogsAnswered) before it ends.
      for (int wait = 0; wait < 50 && QApplication::activeModalWidget() != &dialog; ++wait) {
        QTest::qWait(20);
      }
      SettleEventLoop();
      return true;
    }
    change -= static_cast<int>(changes.size());
    QAbstractButton* next = nullptr;
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
      if (button->text() == QStringLiteral("Next >") && button->isVisible() &&
          button->isEnabled()) {
        next = button;
      }
    }
    if (next == nullptr) {
      return false;
    }
    QTest::mouseClick(next, Qt::LeftButton);
    SettleEventLoop();
  }
  return false;
}

bool MakeMouseChange(QWidget& dialog, int change);

// Answers every modal window but the dialog under test (a sub-dialog a click opened), so that
// a fault fails instead of hanging: the sub-dialog gets its own first mouse change and OK (a
// change made in a sub-dialog and taken with OK is a change of the dialog), and anything it
// opens in turn is cancelled.
class SubDialogsAnswered {
 public:
  SubDialogsAnswered() {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (modal == nullptr || m_tested == nullptr || modal == m_tested || !modal->isVisible()) {
        return;
      }
      if (m_sub != nullptr) {
        if (modal != m_sub) {
          modal->reject();
        }
        return;
      }
      m_sub = modal;
      MakeMouseChange(*modal, 0);
      if (m_sub != nullptr && m_sub->isVisible()) {
        auto* buttons = m_sub->findChild<QDialogButtonBox*>();
        QPushButton* ok = buttons != nullptr ? buttons->button(QDialogButtonBox::Ok) : nullptr;
        if (ok != nullptr) {
          ok->click();
        } else {
          m_sub->accept();
        }
      }
      if (m_sub != nullptr && m_sub->isVisible()) {
        m_sub->reject();
      }
      m_sub = nullptr;
    });
    m_timer.start(50);
  }
  void Test(QWidget* dialog) { m_tested = dialog; }

 private:
  QTimer m_timer;
  QPointer<QWidget> m_tested;
  QPointer<QDialog> m_sub;
};

class DiscardChangesTest : public DiscardQuestionTest, public ::testing::WithParamInterface<int> {
 protected:
  // Reads the project afresh; the index of its first analysis of the kind (-1: none).
  static int Load() { return LoadFirstOfKind(kProject, GetParam()); }

  // Opens the analysis's dialog, answered by `answer`.
  void Open(int index, const std::function<void(QWidget& dialog)>& answer) {
    bool answered = false;
    AnswerNextDialog([&](QWidget* dialog) {
      answered = true;
      m_others.Test(dialog);
      answer(*dialog);
      if (dialog->isVisible()) {
        CDialogTavik::SetDiscardQuestion({});
        qobject_cast<QDialog*>(dialog)->reject();
        InstallDiscardQuestion();
      }
    });
    KorvaneEditors::EditCalc(index, nullptr);
    EXPECT_TRUE(answered);
  }

  SubDialogsAnswered m_others;
  TestSupport::MessageCollector m_messages;
};

}  // namespace

TEST_P(DiscardChangesTest, AChangeByMouseIsAskedAboutAndNoChangeClosesAtOnce) {
  const int index = Load();
  ASSERT_GE(index, 0) << "the project holds no " << KindName(GetParam());
  ASSERT_NE(KorvaneEditors::FindEditor(GetParam()), nullptr) << KindName(GetParam());
  const std::string name = EKorvaneProject::GetCalcAt(index)->GetName();
  const std::string before = ProjectBlocksWithoutGuids();

  // The dialog judges a cancel by what its OK would store; one that keeps no such record is
  // named with its kind.
  Open(index, [&](QWidget& dialog) {
    const auto* ours = qobject_cast<const CDialogTavik*>(&dialog);
    EXPECT_TRUE(ours != nullptr && ours->WatchesRecord())
        << KindName(GetParam()) << ": its dialog " << dialog.metaObject()->className()
        << " keeps no record of what its OK would store";
  });

  // Nothing changed: select-all and Escape close the dialog unasked.
  Open(index, [](QWidget& dialog) {
    QApplication::setActiveWindow(&dialog);
    SettleEventLoop();
    if (QWidget* focus = QApplication::focusWidget()) {
      QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    }
    EXPECT_EQ(PressEscape(dialog, ZovCalcs::MessageBox::kIdNo), std::vector<std::string>{});
    EXPECT_FALSE(dialog.isVisible()) << "Escape with nothing changed left the dialog open";
  });
  EXPECT_EQ(ProjectBlocksWithoutGuids(), before);

  // What OK without a change stores (it may compute afresh what was read).
  Load();
  Open(index, [](QWidget& dialog) { PressButton(dialog, QDialogButtonBox::Ok); });
  const std::string unchanged = ProjectBlocksWithoutGuids();

  // The first mouse change that makes OK store something else.
  int found = -1;
  for (int change = 0; change < kMostTries && found < 0; ++change) {
    Load();
    bool exists = false;
    Open(index, [&](QWidget& dialog) {
      exists = MakeMouseChange(dialog, change);
      if (exists && dialog.isVisible()) {
        PressButton(dialog, QDialogButtonBox::Ok);
      }
    });
    if (!exists) {
      break;
    }
    if (ProjectBlocksWithoutGuids() != unchanged) {
      found = change;
    }
  }
  ASSERT_GE(found, 0) << "no change by mouse found that OK stores";

  // The same change, then Escape: asked; No keeps the dialog and the change, and Cancel asks
  // again; Yes throws it away.
  Load();
  const std::vector<std::string> question = {"Throw away the changes made in \"" + name + "\"?"};
  Open(index, [&](QWidget& dialog) {
    ASSERT_TRUE(MakeMouseChange(dialog, found));
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(PressEscape(dialog, ZovCalcs::MessageBox::kIdNo), question);
    ASSERT_TRUE(dialog.isVisible()) << "No to the question closed the dialog";
    TestSupport::MessageCollector yes(ZovCalcs::MessageBox::kIdYes);
    PressButton(dialog, QDialogButtonBox::Cancel);
    SettleEventLoop();
    ASSERT_EQ(yes.Messages().size(), 1U);
    EXPECT_EQ(yes.Messages().front().text, question.front());
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_EQ(ProjectBlocksWithoutGuids(), before);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DiscardChangesTest,
                         ::testing::ValuesIn(ZovCalcs::CalculatorTypeIds()));
