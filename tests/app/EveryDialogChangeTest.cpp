// Every kind's dialog and every dialog its buttons, its OK or its lists' choices open judge
// Escape by what their OK would store: each kind of control a user changes (a number typed then
// Tab, a check box, a radio button, a list's choice, a grid's choice or paste, a button, a
// sub-dialog taken with OK), once that change makes OK store something else, is asked about on
// Escape; with no change Escape closes at once; Escape and Cancel in a sub-dialog leave its owner's
// record byte for byte as it was. A dialog reached that keeps no record of what its OK stores fails
// by kind and class.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/MessageBoxSink.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/ZovCalcs.h"
#include "kit/DeclaredFields.h"
#include "kit/EditorRegistry.h"
#include "tavikutil/DialogTavik.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

// The project that holds every kind, and projects whose analyses show what it does not (a
// surveyed cross section and its editor; a particle count, a photograph to set up and a time
// of concentration whose slopes disagree, whose dialogs lie deeper).
constexpr const char* kEveryKind = "app/every_kind_computed.kvn";
constexpr const char* kDeeperDialogs = "app/deeper_dialogs.kvn";
constexpr const char* kProjects[] = {kEveryKind, "fuzz/project_reader/cross_sections.kvn",
                                     kDeeperDialogs};
// Controls of one way tried per dialog before the way counts as one OK does not store.
constexpr int kTriesPerWay = 3;
// How deep the walk follows buttons into the dialogs they open. It follows a dialog that OK
// opens to kDeepestNew, and so it does, in the project of deeper dialogs, from a dialog of a
// class that no walk before reached.
constexpr std::size_t kDeepest = 2;
constexpr std::size_t kDeepestNew = 4;
// Pages a dialog turns with its "Next >" button, at most.
constexpr int kMostPages = 6;
// Options of a list tried for the buttons they show, at most.
constexpr int kMostOptions = 12;

// The ways a user changes a dialog.
enum class Way { kTyped, kCheckBox, kRadio, kList, kGridChoice, kGridClick, kGridPaste, kButton };

const char* WayName(Way way) {
  switch (way) {
    case Way::kTyped:
      return "a number typed then Tab";
    case Way::kCheckBox:
      return "a check box";
    case Way::kRadio:
      return "a radio button";
    case Way::kList:
      return "a list's choice";
    case Way::kGridChoice:
      return "a grid cell's choice";
    case Way::kGridClick:
      return "a click on a grid cell";
    case Way::kGridPaste:
      return "a paste into a grid cell";
    case Way::kButton:
      return "a button (a sub-dialog taken with OK)";
  }
  return "";
}

constexpr Way kWays[] = {Way::kTyped,      Way::kCheckBox,  Way::kRadio,     Way::kList,
                         Way::kGridChoice, Way::kGridClick, Way::kGridPaste, Way::kButton};

// Buttons that close or turn a dialog's pages, or open the manual: no change of their own.
bool FramingButton(const QAbstractButton& button) {
  static const QStringList framing = {"OK",    "&OK",   "Cancel", "&Cancel",    "Help",
                                      "&Help", "Close", "Next >", "< Previous", "< Back"};
  return framing.contains(button.text());
}

bool Shown(const QWidget& widget, const QWidget& dialog) {
  return widget.isVisible() && widget.isEnabled() && widget.window() == &dialog;
}

// One control a user may change, on the page shown.
struct Control {
  Way way;
  QPointer<QWidget> widget;
  int row = -1;
  int column = -1;
  // The option a grid cell's choice picks; the count of a list's options.
  int option = -1;
  // A button's caption, a grid cell's row label and column heading.
  QString name = {};
};

// The control's text: a button's caption; a grid cell's row and its text; a list's first
// option.
QString NameOf(const Control& control) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(control.widget.data())) {
    return button->text();
  }
  if (const auto* grid = qobject_cast<const CSpreadSheetTavik*>(control.widget.data())) {
    const CGridCell* cell = grid->GetCell(control.row, control.column);
    return QStringLiteral("row %1: %2")
        .arg(control.row)
        .arg(QString::fromStdString(cell != nullptr ? cell->GetText() : std::string()));
  }
  if (const auto* dropDown = qobject_cast<const QComboBox*>(control.widget.data())) {
    return QStringLiteral("list of ") + dropDown->itemText(0);
  }
  if (const auto* shown = qobject_cast<const QListWidget*>(control.widget.data())) {
    return QStringLiteral("list of ") + shown->item(0)->text();
  }
  return {};
}

// Whether the two pages show the same controls: the same widgets, cells and names.
bool SameControls(const std::vector<Control>& one, const std::vector<Control>& other) {
  return std::equal(one.begin(), one.end(), other.begin(), other.end(),
                    [](const Control& a, const Control& b) {
                      return a.way == b.way && a.widget == b.widget && a.row == b.row &&
                             a.column == b.column && a.name == b.name;
                    });
}

// The controls of the page shown, in the dialog's own order, each of one way.
std::vector<Control> Controls(QWidget& dialog) {
  std::vector<Control> controls;
  for (QLineEdit* line : dialog.findChildren<QLineEdit*>()) {
    if (Shown(*line, dialog) && !line->isReadOnly() &&
        qobject_cast<QComboBox*>(line->parentWidget()) == nullptr &&
        qobject_cast<CSpreadSheetTavik*>(line->parentWidget()->parentWidget()) == nullptr) {
      // A box that shows a number, or one declared for a number that shows none yet.
      bool number = false;
      line->text().toDouble(&number);
      if (number || (line->text().isEmpty() && line->property(kDeclaredProperty).isValid())) {
        controls.push_back({Way::kTyped, line});
      }
    }
  }
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    if (!Shown(*button, dialog)) {
      continue;
    }
    if (qobject_cast<QCheckBox*>(button) != nullptr) {
      controls.push_back({Way::kCheckBox, button});
    } else if (qobject_cast<QRadioButton*>(button) != nullptr && !button->isChecked()) {
      controls.push_back({Way::kRadio, button});
    } else if (qobject_cast<QPushButton*>(button) != nullptr && !FramingButton(*button)) {
      controls.push_back({Way::kButton, button});
    }
  }
  for (QComboBox* list : dialog.findChildren<QComboBox*>()) {
    if (Shown(*list, dialog) && list->count() > 1 && !list->isEditable()) {
      // A list's option count stands in its option.
      controls.push_back({Way::kList, list, -1, -1, list->count()});
    }
  }
  for (QListWidget* list : dialog.findChildren<QListWidget*>()) {
    if (Shown(*list, dialog) && list->count() > 1) {
      controls.push_back({Way::kList, list, -1, -1, list->count()});
    }
  }
  for (CSpreadSheetTavik* grid : dialog.findChildren<CSpreadSheetTavik*>()) {
    if (!Shown(*grid, dialog)) {
      continue;
    }
    for (int row = 1; row < grid->GetRowCount(); ++row) {
      for (int column = 0; column < grid->GetColumnCount(); ++column) {
        const CGridCell* cell = grid->GetCell(row, column);
        if (cell == nullptr || grid->isRowHidden(row)) {
          continue;
        }
        // A button with its caption takes a click unless it is disabled, read-only or not.
        if (cell->Kind() == kColTypeButton && !cell->IsDisabled() && !cell->GetText().empty()) {
          controls.push_back({Way::kGridClick, grid, row, column});
          continue;
        }
        if (!grid->IsCellEditable(row, column)) {
          continue;
        }
        const auto* list = dynamic_cast<const CGridCellCombo*>(cell);
        if (list != nullptr && list->GetOptions().size() > 1 && list->DropArrowShown()) {
          const int option = (list->GetIndex() + 1) % static_cast<int>(list->GetOptions().size());
          controls.push_back({Way::kGridChoice, grid, row, column, option});
        } else if (cell->Kind() == kColTypeCheck) {
          controls.push_back({Way::kGridClick, grid, row, column});
        } else if (cell->Kind() == kColTypeReal && !cell->GetText().empty()) {
          controls.push_back({Way::kGridPaste, grid, row, column});
        }
      }
    }
  }
  for (Control& control : controls) {
    control.name = NameOf(control);
  }
  return controls;
}

// A number other than the one shown, as a user types it: nine tenths of it, or 1 for 0, a
// whole number for a count.
QString OtherNumber(const QLineEdit& line) {
  const double shown = line.text().toDouble();
  if (qobject_cast<const CEditTavikInt*>(&line) != nullptr) {
    return QString::number(shown > 2.0 ? static_cast<long long>(shown) - 1
                                       : static_cast<long long>(shown) + 1);
  }
  return shown == 0.0 ? QStringLiteral("1") : QString::number(shown * 0.9, 'g', 6);
}

bool WhileOpen(const std::function<void()>& action,
               const std::function<void(QDialog& opened)>& inside);

// Picks the list's option as a user does: a click opens a drop-down list, the arrow keys move
// to the option and Return takes it; in a list shown whole, a click on the option.
void Choose(QWidget& list, int option) {
  if (auto* shown = qobject_cast<QListWidget*>(&list)) {
    const QRect rect = shown->visualItemRect(shown->item(option));
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, rect.center());
    SettleEventLoop();
    return;
  }
  auto* dropDown = qobject_cast<QComboBox*>(&list);
  QTest::mouseClick(dropDown, Qt::LeftButton);
  SettleEventLoop();
  QWidget* keys =
      dropDown->view()->isVisible() ? static_cast<QWidget*>(dropDown->view()) : dropDown;
  for (int at = dropDown->currentIndex(); at != option; at += at < option ? 1 : -1) {
    QTest::keyClick(keys, at < option ? Qt::Key_Down : Qt::Key_Up);
  }
  QTest::keyClick(keys, Qt::Key_Return);
  SettleEventLoop();
}

// The option a list shows chosen.
int ChosenOption(const QWidget& list) {
  if (const auto* shown = qobject_cast<const QListWidget*>(&list)) {
    return shown->currentRow();
  }
  return qobject_cast<const QComboBox*>(&list)->currentIndex();
}

// Makes the change with real key and mouse events; a dialog it opens is handled by the walk.
void Change(const Control& control) {
  QWidget* widget = control.widget;
  if (widget == nullptr) {
    return;
  }
  switch (control.way) {
    case Way::kTyped: {
      auto* line = qobject_cast<QLineEdit*>(widget);
      QTest::mouseClick(line, Qt::LeftButton);
      QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(line, OtherNumber(*line));
      QTest::keyClick(line, Qt::Key_Tab);
      break;
    }
    case Way::kCheckBox:
    case Way::kRadio:
    case Way::kButton:
      QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
      break;
    case Way::kList: {
      // The next option (the one before at the end).
      const int chosen = ChosenOption(*widget);
      Choose(*widget, chosen + 1 < control.option ? chosen + 1 : chosen - 1);
      break;
    }
    case Way::kGridChoice:
      ChooseInGridCell(*qobject_cast<CSpreadSheetTavik*>(widget), control.row, control.column,
                       control.option);
      break;
    case Way::kGridClick: {
      auto* grid = qobject_cast<CSpreadSheetTavik*>(widget);
      const QRect rect = grid->visualRect(grid->model()->index(control.row, control.column));
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
      break;
    }
    case Way::kGridPaste: {
      auto* grid = qobject_cast<CSpreadSheetTavik*>(widget);
      QApplication::clipboard()->setText(QStringLiteral("1.5"));
      grid->setCurrentCell(control.row, control.column);
      std::unique_ptr<QMenu> menu(grid->CreateCellMenu(control.row, control.column));
      menu->actions().at(2)->trigger();
      break;
    }
  }
  SettleEventLoop();
}

// Turns the dialog to its page (0: the first) with its "Next >" button; false when it has
// fewer pages.
bool TurnTo(QWidget& dialog, int page) {
  for (int turned = 0; turned < page; ++turned) {
    QAbstractButton* next = nullptr;
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
      if (button->text() == QStringLiteral("Next >") && Shown(*button, dialog)) {
        next = button;
      }
    }
    if (next == nullptr) {
      return false;
    }
    // A dialog that turning the page opens (a prompt for what the next page needs) is
    // closed unasked.
    WhileOpen(
        [next] {
          QTest::mouseClick(next, Qt::LeftButton);
          SettleEventLoop();
        },
        {});
  }
  return true;
}

// Picks the list's option; a dialog that the choice opens is closed unasked.
void ChooseClosingWhatOpens(QWidget& list, int option) {
  WhileOpen([&] { Choose(list, option); }, {});
}

// Where a control is: its page and its place among the page's controls.
struct Place {
  int page = 0;
  int index = 0;
  // A list's choice made first, where the control shows only after it (a section's editor
  // beside the shape that has one): the list's place among the page's controls and the option.
  int list = -1;
  int option = -1;
  // OK, not a control, opens the next dialog (slopes to settle as the dialog closes).
  bool ok = false;
};

// Turns the dialog to the place's page and makes its choice; the controls then shown.
std::vector<Control> ControlsAt(QDialog& dialog, const Place& place) {
  if (!TurnTo(dialog, place.page)) {
    return {};
  }
  if (place.list >= 0) {
    const std::vector<Control> shown = Controls(dialog);
    if (place.list >= static_cast<int>(shown.size()) ||
        shown[static_cast<std::size_t>(place.list)].way != Way::kList) {
      return {};
    }
    ChooseClosingWhatOpens(*shown[static_cast<std::size_t>(place.list)].widget, place.option);
  }
  return Controls(dialog);
}

std::string ClassOf(const QWidget& widget) {
  return widget.metaObject()->className();
}

// The dialog classes the walks reached (without their namespaces), and how many walks ran.
std::set<std::string>& ReachedClasses() {
  static std::set<std::string> reached;
  return reached;
}
std::size_t& WalksRun() {
  static std::size_t walks = 0;
  return walks;
}

// The program's dialogs that the walks do not reach, each with why. Every other dialog class
// of the sources must be reached by the walk of some kind.
const std::map<std::string, const char*> kNotWalked = {
    {"CProtectionGridDialog", "the frame the lining's and the riprap's dialogs share"},
    {"CAboutDlg", "opened from the Help menu"},
    {"CDlgItemNotes", "opened from the project tree"},
    {"CDlgProjectNotes", "opened from the project menu"},
    {"CDlgProfileExport", "opened from the criteria profiles' menu"},
    {"CDlgKrvProfile", "opened from the criteria profiles' menu"},
    {"CDlgReportGenerator", "opened from the report command"},
    {"CDlgPlotViewValues", "opened from a plot window"},
    {"CDlgPlotExport", "opened from a plot window"},
    {"CDlgPlotDisplayOptions", "opened from a plot window"},
    {"CDlgAxisTitles", "opened from a plot window's options"},
};

// The names of the dialog classes the program's sources declare.
std::set<std::string> DialogClassesInSources() {
  namespace fs = std::filesystem;
  const std::regex declaration(
      R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:CDialogTavik|CProtectionGridDialog)\b)");
  std::set<std::string> classes;
  for (const char* folder : {"app", "calcs", "kit", "report", "tavikutil"}) {
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(KORVANE_SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".h") {
        continue;
      }
      const std::string text = TestSupport::ReadWholeFile(entry.path().string());
      for (auto match = std::sregex_iterator(text.begin(), text.end(), declaration);
           match != std::sregex_iterator(); ++match) {
        classes.insert((*match)[1]);
      }
    }
  }
  return classes;
}

// After a run that walked every kind in every project: a dialog class that no walk reached
// and that is not listed as out of the walks' way fails by name, as does a listed one that a
// walk now reaches.
class EveryDialogWalked : public ::testing::Environment {
 public:
  void TearDown() override {
    if (WalksRun() < std::size(kProjects) * ZovCalcs::CalculatorTypeIds().size()) {
      return;
    }
    for (const std::string& name : DialogClassesInSources()) {
      const bool reached = ReachedClasses().count(name) > 0;
      const auto listed = kNotWalked.find(name);
      if (!reached && listed == kNotWalked.end()) {
        ADD_FAILURE() << name << ": no walk from an analysis's dialog reaches this dialog";
      }
      if (reached && listed != kNotWalked.end()) {
        ADD_FAILURE() << name << " is reached by a walk, though listed as not (" << listed->second
                      << ")";
      }
    }
  }
};

[[maybe_unused]] const ::testing::Environment* const kEveryDialogWalked =
    ::testing::AddGlobalTestEnvironment(new EveryDialogWalked);

// Paints nothing while it lives: no window brings its backing store up to date, and no widget
// is asked to paint. The walk paints every dialog it reaches on the visit that first looks it
// over, page by page; the visits that then try one change each open that dialog again to check
// what it stores, not how it draws, and painting was a tenth of them.
class Unpainted : public QObject {
 public:
  Unpainted() { QApplication::instance()->installEventFilter(this); }
  ~Unpainted() override { QApplication::instance()->removeEventFilter(this); }
  Unpainted(const Unpainted&) = delete;
  Unpainted& operator=(const Unpainted&) = delete;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    return event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint;
  }
};

// Closes the dialog as Cancel does, unasked.
void CloseUnasked(QDialog& dialog) {
  CDialogTavik::DiscardQuestion previous = CDialogTavik::SetDiscardQuestion({});
  dialog.reject();
  CDialogTavik::SetDiscardQuestion(previous);
  SettleEventLoop();
}

// The windows shown.
std::vector<QPointer<QWidget>> ShownWindows() {
  std::vector<QPointer<QWidget>> shown;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) {
      shown.emplace_back(window);
    }
  }
  return shown;
}

// Runs the action; the first modal dialog that it opens is handed to `inside` and closed
// unasked when `inside` leaves it open. Whether one opened.
bool WhileOpen(const std::function<void()>& action,
               const std::function<void(QDialog& opened)>& inside) {
  // The dialogs open already (the one the action belongs to and those that opened it) show
  // again as the dialog the action opens closes.
  const std::vector<QPointer<QWidget>> before = ShownWindows();
  bool opened = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (modal == nullptr || !modal->isVisible() ||
        std::find(before.begin(), before.end(), modal) != before.end()) {
      return;
    }
    timer.stop();
    opened = true;
    QPointer<QDialog> held(modal);
    SettleEventLoop();
    if (inside) {
      inside(*modal);
    }
    if (held != nullptr && held->isVisible()) {
      CloseUnasked(*held);
    }
  });
  timer.start(20);
  action();
  timer.stop();
  return opened;
}

// Whether the dialog stores choices of its own: one of the program's, or one with OK that is
// no message. A file chooser, a picture shown and notes shown are not.
bool StoresOwnChoices(const QDialog& dialog) {
  const auto* buttons = dialog.findChild<QDialogButtonBox*>();
  return qobject_cast<const CDialogTavik*>(&dialog) != nullptr ||
         (qobject_cast<const QMessageBox*>(&dialog) == nullptr && buttons != nullptr &&
          buttons->button(QDialogButtonBox::Ok) != nullptr);
}

// OK as the user clicks it; a dialog that OK opens in turn (a series to look over, slopes to
// settle) is handed to `inside`, then closed unasked. The class of the dialog OK opened;
// empty for none.
std::string PressOk(QDialog& dialog, const std::function<void(QDialog& opened)>& inside = {}) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  QPushButton* ok = buttons != nullptr ? buttons->button(QDialogButtonBox::Ok) : nullptr;
  std::string opened;
  WhileOpen(
      [&] {
        if (ok != nullptr && ok->isVisible()) {
          QTest::mouseClick(ok, Qt::LeftButton);
        } else {
          dialog.accept();
        }
        SettleEventLoop();
      },
      [&](QDialog& sub) {
        opened = ClassOf(sub);
        if (inside) {
          inside(sub);
        }
      });
  return opened;
}

class EveryDialogChangeTest : public DiscardQuestionTest,
                              public ::testing::WithParamInterface<std::tuple<const char*, int>> {
 protected:
  // Reads the project afresh; the index of its first analysis of the kind (-1: none).
  // The project is read as from its file, so that the photographs beside it are found.
  static int Load() {
    const int index = LoadFirstOfKind(std::get<0>(GetParam()), Kind());
    EKorvaneProject::SetPath(TestSupport::TestDataPath(std::get<0>(GetParam())));
    return index;
  }

  static int Kind() { return std::get<1>(GetParam()); }

  // The dialogs on the way: each button's place in the dialog before it, from the kind's own.
  using Path = std::vector<Place>;

  // Opens the kind's dialog on a fresh project and follows the path; `inside` gets the dialog
  // at its end with its owner (null for the kind's own). With `confirm`, every dialog on the
  // way takes OK once the one it opened is closed. False when the path leads to no dialog.
  bool Reach(const Path& path, bool confirm,
             const std::function<void(QDialog& dialog, QDialog* owner)>& inside) {
    const std::vector<QPointer<QWidget>> before = ShownWindows();
    const int index = Load();
    bool reached = false;
    bool opened = false;
    AnswerNextDialog([&](QWidget* top) {
      opened = true;
      reached = Follow(*qobject_cast<QDialog*>(top), nullptr, path, 0, confirm, inside);
      if (top->isVisible()) {
        if (confirm) {
          PressOk(*qobject_cast<QDialog*>(top));
        }
        if (top->isVisible()) {
          CloseUnasked(*qobject_cast<QDialog*>(top));
        }
      }
    });
    KorvaneEditors::EditCalc(index, nullptr);
    CloseOpenedSince(before);
    return opened && reached;
  }

  // Closes the plots and the windows shown since the windows given were.
  static void CloseOpenedSince(const std::vector<QPointer<QWidget>>& before) {
    // A plot leaves the list, and closes its window, as it goes; the program's own plot
    // callback, which deletes a plot whose window closes, is not set in tests.
    while (!ThePlotList().Plots().empty()) {
      delete ThePlotList().Plots().back();
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && std::find(before.begin(), before.end(), window) == before.end()) {
        window->close();
      }
    }
    SettleEventLoop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  bool Follow(QDialog& dialog, QDialog* owner, const Path& path, std::size_t step, bool confirm,
              const std::function<void(QDialog& dialog, QDialog* owner)>& inside) {
    if (step == path.size()) {
      inside(dialog, owner);
      return true;
    }
    bool reached = false;
    Open(dialog, path[step], step + 1 == path.size(), [&](QDialog& opened) {
      reached = Follow(opened, &dialog, path, step + 1, confirm, inside);
      if (confirm && opened.isVisible()) {
        PressOk(opened);
      }
    });
    return reached;
  }

  // Opens the dialog that the place's control or OK opens and hands it to `inside`; with
  // `last` (the opened dialog ends the path: only its owner's record is compared), the owner's
  // record is taken just before. Whether one opened; `name` gets the control's.
  bool Open(QDialog& dialog, const Place& place, bool last,
            const std::function<void(QDialog& opened)>& inside, QString* name = nullptr) {
    if (place.ok) {
      if (name != nullptr) {
        *name = QStringLiteral("OK");
      }
      // OK has stored the owner's record by the time the next dialog opens.
      return !PressOk(dialog, [&](QDialog& opened) {
                if (last) {
                  m_ownerBefore = RecordOf(dialog);
                }
                inside(opened);
              }).empty();
    }
    const std::vector<Control> controls = ControlsAt(dialog, place);
    if (place.index >= static_cast<int>(controls.size())) {
      return false;
    }
    const Control control = controls[static_cast<std::size_t>(place.index)];
    if (name != nullptr) {
      *name = control.name;
    }
    if (last) {
      m_ownerBefore = RecordOf(dialog);
    }
    return WhileOpen([&] { Change(control); }, inside);
  }

  // The name of the dialog at the end of the path, for failures: the kind, then each
  // dialog's class and the button that opened the next.
  std::string Name(const Path& path) const {
    std::string name = KindName(Kind());
    for (std::size_t step = 0; step < m_classes.size() && step <= path.size(); ++step) {
      name += " > " + m_classes[step];
      if (step < path.size() && step < m_buttons.size()) {
        name += " [" + m_buttons[step] + "]";
      }
    }
    return name;
  }

  // What the first visit of a dialog finds: its class and its controls, page by page; and,
  // its pages turned over and nothing changed, whether Escape asked, whether it stayed open,
  // and the owner's record after.
  struct FirstLook {
    std::string className;
    bool watches = false;
    std::vector<std::pair<Place, Control>> controls;
    std::vector<std::string> askedUnchanged;
    bool stayedUnchanged = false;
    std::string ownerAfter;
  };

  // Looks the dialog over as its first visit does (the owner's record is taken just before it
  // opened, in m_ownerBefore).
  FirstLook Look(QDialog& dialog, QDialog* owner) const {
    FirstLook look;
    look.ownerAfter = m_ownerBefore;
    look.className = ClassOf(dialog);
    const auto* ours = qobject_cast<const CDialogTavik*>(&dialog);
    look.watches = ours != nullptr && ours->WatchesRecord();
    std::vector<Control> before;
    for (int page = 0; page < kMostPages; ++page) {
      if (page > 0 && !TurnTo(dialog, 1)) {
        break;
      }
      // "Next >" that shows the same controls (another view of a photograph) turns no page.
      const std::vector<Control> shown = Controls(dialog);
      if (page > 0 && SameControls(shown, before)) {
        break;
      }
      before = shown;
      for (std::size_t index = 0; index < shown.size(); ++index) {
        look.controls.push_back({{page, static_cast<int>(index)}, shown[index]});
      }
    }
    if (!look.watches) {
      return look;
    }
    look.askedUnchanged = PressEscape(dialog, ZovCalcs::MessageBox::kIdNo);
    look.stayedUnchanged = dialog.isVisible();
    if (owner != nullptr) {
      look.ownerAfter = RecordOf(*owner);
    }
    return look;
  }

  // Checks the kind's own dialog, then walks into each dialog its buttons open.
  void Walk() {
    FirstLook look;
    ASSERT_TRUE(
        Reach({}, false, [&](QDialog& dialog, QDialog* owner) { look = Look(dialog, owner); }))
        << Name({}) << ": not reached";
    Walk({}, look);
  }

  // Checks the dialog at the end of the path, which its first visit found as `look`, then walks
  // into each dialog its buttons open.
  void Walk(const Path& path, const FirstLook& look) {
    const std::string& className = look.className;
    const bool watches = look.watches;
    const std::vector<std::pair<Place, Control>>& controls = look.controls;
    const std::vector<std::string>& askedUnchanged = look.askedUnchanged;
    const bool stayedUnchanged = look.stayedUnchanged;
    const std::string& ownerAfter = look.ownerAfter;
    m_classes.resize(path.size());
    m_classes.push_back(className);
    // The project of deeper dialogs checks only those of a class that no walk before reached,
    // and passes the others by on its way to them.
    const bool known = !ReachedClasses().insert(className.substr(className.rfind(':') + 1)).second;
    const bool deeperProject = std::get<0>(GetParam()) == std::string(kDeeperDialogs);
    std::string okOpens;
    if (!deeperProject || !known) {
      m_reached.push_back(Name(path));
      if (!watches) {
        ADD_FAILURE() << Name(path) << ": keeps no record of what its OK would store (WatchRecord)";
        return;
      }
      EXPECT_EQ(askedUnchanged, std::vector<std::string>{})
          << Name(path) << ": Escape with nothing changed asked";
      EXPECT_FALSE(stayedUnchanged) << Name(path) << ": Escape with nothing changed stayed";
      EXPECT_EQ(ownerAfter, m_ownerBefore)
          << Name(path) << ": Escape changed the record of the dialog that opened it";
      okOpens = Check(path, controls);
    } else {
      const Unpainted unpainted;
      Reach(path, true, [&](QDialog& dialog, QDialog*) { okOpens = PressOk(dialog); });
    }

    // Every dialog its buttons, its OK and, in the project of deeper dialogs, its lists'
    // choices open; below kDeepest only the one OK opens, but for a dialog new to that project.
    const bool onwards =
        path.size() < kDeepest || (deeperProject && !known && path.size() < kDeepestNew);
    std::vector<Place> openers;
    if (!okOpens.empty() && path.size() < kDeepestNew) {
      Place ok;
      ok.ok = true;
      openers.push_back(ok);
    }
    if (onwards) {
      const std::vector<Place> shown = Openers(path, controls, deeperProject);
      openers.insert(openers.end(), shown.begin(), shown.end());
    }
    for (const Place& place : openers) {
      Path deeper = path;
      deeper.push_back(place);
      // The visit that finds whether the place opens a dialog that stores choices of its own
      // is that dialog's first visit.
      bool stores = false;
      QString text;
      FirstLook deeperLook;
      Reach(path, false, [&](QDialog& dialog, QDialog*) {
        Open(
            dialog, place, true,
            [&](QDialog& sub) {
              stores = StoresOwnChoices(sub);
              if (stores) {
                deeperLook = Look(sub, &dialog);
              }
            },
            &text);
      });
      if (!stores) {
        continue;
      }
      m_buttons.resize(path.size());
      m_buttons.push_back(text.toStdString());
      Walk(deeper, deeperLook);
      m_classes.resize(path.size() + 1);
      m_buttons.resize(path.size());
    }
  }

  // Checks the dialog at the end of the path, its controls given: Cancel with nothing
  // changed, then each way of changing it. The class of the dialog its OK opens with
  // nothing changed; empty for none.
  std::string Check(const Path& path, const std::vector<std::pair<Place, Control>>& controls) {
    const Unpainted unpainted;
    // Cancel leaves the owner's record as it was, too.
    if (!path.empty()) {
      Reach(path, false, [&](QDialog& dialog, QDialog* owner) {
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        if (buttons != nullptr && buttons->button(QDialogButtonBox::Cancel) != nullptr) {
          TestSupport::MessageCollector asked(ZovCalcs::MessageBox::kIdNo);
          QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
          SettleEventLoop();
          EXPECT_TRUE(asked.Messages().empty())
              << Name(path) << ": Cancel with nothing changed asked";
        }
        EXPECT_EQ(RecordOf(*owner), m_ownerBefore)
            << Name(path) << ": Cancel changed the record of the dialog that opened it";
      });
    }

    // What OK with no change stores, through every dialog on the way.
    std::string okOpens;
    Reach(path, true, [&](QDialog& dialog, QDialog*) { okOpens = PressOk(dialog); });
    const std::string unchanged = ProjectBlocksWithoutGuids();

    // Each way of changing the dialog, once one of its controls makes OK store something else:
    // the change, then Escape answered No, which keeps the dialog open, then OK through every
    // dialog on the way. A change that was not asked about closes the dialog at Escape, so
    // whether its OK would have stored it takes a visit of its own.
    for (const Way way : kWays) {
      int tries = 0;
      for (const auto& [place, control] : controls) {
        if (control.way != way || tries >= kTriesPerWay) {
          continue;
        }
        ++tries;
        bool made = false;
        bool open = false;
        std::vector<std::string> asked;
        bool stayed = false;
        Reach(path, true, [&, place = place](QDialog& dialog, QDialog*) {
          made = TurnTo(dialog, place.page) && Made(dialog, place, way, true);
          open = made && dialog.isVisible();
          if (!open) {
            return;
          }
          asked = PressEscape(dialog, ZovCalcs::MessageBox::kIdNo);
          stayed = dialog.isVisible();
          if (stayed) {
            PressOk(dialog);
          }
        });
        if (!made) {
          continue;
        }
        if (open && !asked.empty()) {
          EXPECT_EQ(asked.size(), 1U) << Name(path) << ": " << WayName(way) << " asked twice";
          EXPECT_TRUE(stayed) << Name(path) << ": No to the question closed it";
          if (ProjectBlocksWithoutGuids() != unchanged) {
            break;
          }
          continue;
        }
        if (open) {
          Reach(path, true, [&, place = place](QDialog& dialog, QDialog*) {
            made = TurnTo(dialog, place.page) && Made(dialog, place, way, true);
            if (made && dialog.isVisible()) {
              PressOk(dialog);
            }
          });
        }
        if (!made || ProjectBlocksWithoutGuids() == unchanged) {
          continue;
        }
        EXPECT_FALSE(open) << Name(path) << ": " << WayName(way)
                           << " that OK stores was not asked about";
        break;
      }
    }
    return okOpens;
  }

  // The buttons and grid buttons that may open a dialog: those shown at open, then those that
  // a choice in one of the dialog's lists shows; with `lists`, the lists too (a photograph's
  // view that asks for the scale first), tried where the dialogs lie deeper to keep the walk
  // short.
  std::vector<Place> Openers(const Path& path,
                             const std::vector<std::pair<Place, Control>>& controls, bool lists) {
    const Unpainted unpainted;
    std::vector<Place> openers;
    QStringList known;
    for (const auto& [place, control] : controls) {
      if (control.way == Way::kButton || control.way == Way::kGridClick) {
        openers.push_back(place);
        known.push_back(control.name);
      } else if (lists && control.way == Way::kList && !known.contains(control.name)) {
        openers.push_back(place);
        known.push_back(control.name);
      }
    }
    for (const auto& [list, control] : controls) {
      if (control.way != Way::kList) {
        continue;
      }
      // The options taken in turn in one visit: the walk into what they show takes each option
      // afresh.
      Reach(path, false,
            [&, list = list, options = std::min(control.option, kMostOptions)](QDialog& dialog,
                                                                               QDialog*) {
              if (!TurnTo(dialog, list.page)) {
                return;
              }
              const std::vector<Control> before = Controls(dialog);
              if (list.index >= static_cast<int>(before.size()) ||
                  before[static_cast<std::size_t>(list.index)].way != Way::kList) {
                return;
              }
              const QPointer<QWidget> widget = before[static_cast<std::size_t>(list.index)].widget;
              for (int option = 0; option < options; ++option) {
                if (widget == nullptr || !dialog.isVisible()) {
                  return;
                }
                ChooseClosingWhatOpens(*widget, option);
                const std::vector<Control> shown = Controls(dialog);
                for (std::size_t index = 0; index < shown.size(); ++index) {
                  const bool opener =
                      shown[index].way == Way::kButton || shown[index].way == Way::kGridClick;
                  if (opener && !known.contains(shown[index].name)) {
                    known.push_back(shown[index].name);
                    openers.push_back({list.page, static_cast<int>(index), list.index, option});
                  }
                }
              }
            });
    }
    return openers;
  }

  // The record of what the dialog's OK would store; empty for one that keeps none.
  static std::string RecordOf(const QDialog& dialog) {
    const auto* ours = qobject_cast<const CDialogTavik*>(&dialog);
    return ours != nullptr ? ours->RecordOkWouldStore() : std::string();
  }

  // Makes the change at the place; a dialog it opens gets its own first change of any way
  // that it holds and OK. False when the page holds no such control.
  static bool Made(QDialog& dialog, const Place& place, Way way, bool answerOpened) {
    const std::vector<Control> shown = Controls(dialog);
    if (place.index >= static_cast<int>(shown.size()) ||
        shown[static_cast<std::size_t>(place.index)].way != way) {
      return false;
    }
    const Control control = shown[static_cast<std::size_t>(place.index)];
    WhileOpen([&] { Change(control); },
              [answerOpened](QDialog& sub) {
                if (!answerOpened || qobject_cast<CDialogTavik*>(&sub) == nullptr) {
                  return;
                }
                // A dialog that the change opens in turn is closed unasked.
                for (const Control& inner : Controls(sub)) {
                  if (inner.way != Way::kButton) {
                    WhileOpen([&] { Change(inner); }, {});
                    break;
                  }
                }
                if (sub.isVisible()) {
                  PressOk(sub);
                }
              });
    return true;
  }

  TestSupport::MessageCollector m_messages;
  // The classes of the dialogs on the way to the one walked, and the buttons between them.
  std::vector<std::string> m_classes;
  std::vector<std::string> m_buttons;
  std::vector<std::string> m_reached;
  // The record of the dialog that opened the one reached, before its button was clicked.
  std::string m_ownerBefore;
};

}  // namespace

TEST_P(EveryDialogChangeTest, EveryDialogAsksByWhatOkWouldStore) {
  ++WalksRun();
  if (Load() < 0) {
    ASSERT_STRNE(std::get<0>(GetParam()), kEveryKind)
        << "the project holds no " << KindName(Kind());
    GTEST_SKIP() << "the project holds no " << KindName(Kind());
  }
  ASSERT_NE(KorvaneEditors::FindEditor(Kind()), nullptr) << KindName(Kind()) << " has no dialog";
  Walk();
  // The dialogs walked, for the record of the run.
  for (std::size_t index = 0; index < m_reached.size(); ++index) {
    RecordProperty("reached_" + std::to_string(index), m_reached[index]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, EveryDialogChangeTest,
    ::testing::Combine(::testing::ValuesIn(kProjects),
                       ::testing::ValuesIn(ZovCalcs::CalculatorTypeIds())),
    [](const ::testing::TestParamInfo<std::tuple<const char*, int>>& info) {
      std::string name;
      for (const char letter :
           std::string(std::get<0>(info.param)) + "_" +
               ZovCalcs::FindCalculatorType(std::get<1>(info.param))->defaultName) {
        if (std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_') {
          name += letter;
        }
      }
      return name + "_" + std::to_string(std::get<1>(info.param));
    });
