#include "calcs/channel/ui/DlgWeirCalculator.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <string>

#include "app/MessageBoxSink.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "kit/EditorRegistry.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using WeirCalcs::EWeirCalcs;
using WeirDlg::CDlgWeirCalculator;

namespace {

// Conversions of the design manual's SI tables: 1 ft = 0.3048 m, 1 cfs = 0.028316846592
// m^3/s, and the weir coefficient of Q = C L H^1.5 in SI is the U.S. one times the square root
// of 0.3048, the flow scaling as a length cubed and L H^1.5 as a length to the 2.5.
const double kUSWeirCoeffPerSI = 1.0 / std::sqrt(0.3048);
// Fields show three decimals.
constexpr double kShownTolerance = 0.0005;

template <typename Widget>
Widget* Control(QWidget* dialog, int id) {
  auto* widget = qobject_cast<Widget*>(FindControl(dialog, id));
  EXPECT_NE(widget, nullptr) << id;
  return widget;
}

CEditTavikFloat* Field(QWidget* dialog, int id) {
  return Control<CEditTavikFloat>(dialog, id);
}

std::string Text(QWidget* dialog, int id) {
  return Field(dialog, id)->text().toStdString();
}

double Shown(QWidget* dialog, int id) {
  return std::stod(Text(dialog, id));
}

// Makes the dialog the active window, so that fields take the focus as with a user.
void Activate(QWidget* dialog) {
  QApplication::setActiveWindow(dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
}

// Types the text over the field's content, as a user does.
void Type(QWidget* dialog, int id, const char* text) {
  CEditTavikFloat* field = Field(dialog, id);
  field->setFocus(Qt::MouseFocusReason);
  field->selectAll();
  QTest::keyClicks(field, QString::fromUtf8(text));
}

// A mouse click, which also takes the focus from the field being typed in.
void Click(QWidget* dialog, int id) {
  QTest::mouseClick(Control<QAbstractButton>(dialog, id), Qt::LeftButton);
}

void Check(QWidget* dialog, int id) {
  Control<QRadioButton>(dialog, id)->click();
}

void ChooseType(QWidget* dialog, int weirType) {
  auto* list = Control<QComboBox>(dialog, CDlgWeirCalculator::kTypeListId);
  list->setCurrentIndex(weirType);
  emit list->activated(weirType);
}

std::string Written(const EWeirCalcs& weir) {
  TestSupport::ScratchFile file;
  EXPECT_TRUE(weir.WriteToFile(file.get()));
  return file.Contents();
}

EWeirCalcs& ProjectWeir(int index) {
  auto* weir = EKorvaneProject::GetCalc<EWeirCalcs>(index, ZovCalcs::WEIR);
  EXPECT_NE(weir, nullptr);
  return *weir;
}

struct UnitsCase {
  bool si;
  const char* name;
  const char* newCoeff;       // a new rectangular weir's 3.1000
  const char* vNotch45Coeff;  // 1.035 of the type, at the report's four decimals
  const char* vNotch45Entry;  // the same as an entry
  const char* lengthUnits;
  const char* flowUnits;
};

class WeirDialogUnits : public ShellTest, public ::testing::WithParamInterface<UnitsCase> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    EKorvaneProject::SetUnits(GetParam().si);
  }
};

using WeirDialogTest = ShellTest;

}  // namespace

// 3.1 sqrt(0.3048) = 1.711470 and 1.035 sqrt(0.3048) = 0.571410 in SI.
INSTANTIATE_TEST_SUITE_P(
    Units, WeirDialogUnits,
    ::testing::Values(UnitsCase{false, "us", "3.1000", "1.0350", "1.0350", "(ft)", "(cfs)"},
                      UnitsCase{true, "si", "1.71147", "0.57141", "0.57141", "(m)", "(cms)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(WeirDialogUnits, ANewWeirShowsItsTypeCoefficientAndTheTypesLockTheirFields) {
  const UnitsCase& units = GetParam();
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  AnswerNextDialog([&units](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Weir Analysis"));
    EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kCoeffId), units.newCoeff);
    EXPECT_FALSE(Field(dialog, CDlgWeirCalculator::kCoeffId)->isReadOnly());
    for (const int id : {CDlgWeirCalculator::kLengthId, CDlgWeirCalculator::kFlowId}) {
      EXPECT_EQ(Text(dialog, id), "0.0000") << id;
    }
    // Nothing computes without a crest length: no head is shown.
    EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kHeadId), "");
    EXPECT_TRUE(Control<QRadioButton>(dialog, CDlgWeirCalculator::kEnterFlowId)->isChecked());
    EXPECT_FALSE(Field(dialog, CDlgWeirCalculator::kFlowId)->isReadOnly());
    EXPECT_TRUE(Field(dialog, CDlgWeirCalculator::kHeadId)->isReadOnly());
    // The crest's values are named as the paper's lines name them.
    EXPECT_EQ(Control<QLabel>(dialog, CDlgWeirCalculator::kLengthLabelId)->text().toStdString(),
              "Length:");
    EXPECT_EQ(Control<QLabel>(dialog, CDlgWeirCalculator::kCoeffLabelId)->text().toStdString(),
              "Coefficient:");
    EXPECT_EQ(Control<QLabel>(dialog, CDlgWeirCalculator::kLengthUnitsId)->text().toStdString(),
              units.lengthUnits);
    EXPECT_EQ(Control<QLabel>(dialog, CDlgWeirCalculator::kHeadUnitsId)->text().toStdString(),
              units.lengthUnits);
    EXPECT_EQ(Control<QLabel>(dialog, CDlgWeirCalculator::kFlowUnitsId)->text().toStdString(),
              units.flowUnits);
    SaveScreenshot(*dialog, std::string("weir_dialog_new_") + units.name + ".png");

    ChooseType(dialog, WeirCalcs::kVNotch45);
    EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kCoeffId), units.vNotch45Coeff);
    EXPECT_TRUE(Field(dialog, CDlgWeirCalculator::kCoeffId)->isReadOnly());
    EXPECT_FALSE(Field(dialog, CDlgWeirCalculator::kLengthId)->isEnabled());
    EXPECT_FALSE(Control<QLabel>(dialog, CDlgWeirCalculator::kLengthLabelId)->isEnabled());
    SaveScreenshot(*dialog, std::string("weir_dialog_vnotch45_") + units.name + ".png");

    ChooseType(dialog, WeirCalcs::kCipolletti);
    EXPECT_TRUE(Field(dialog, CDlgWeirCalculator::kCoeffId)->isReadOnly());
    EXPECT_TRUE(Field(dialog, CDlgWeirCalculator::kLengthId)->isEnabled());

    ChooseType(dialog, WeirCalcs::kVNotch45);
    ChooseType(dialog, WeirCalcs::kUserVNotch);
    EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kCoeffId), units.vNotch45Entry);
    EXPECT_FALSE(Field(dialog, CDlgWeirCalculator::kCoeffId)->isReadOnly());
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditWeirCalc(index));
  // Cancel: the new weir is as it was made, with the coefficient its dialog showed, and
  // it is saved so.
  EXPECT_EQ(ProjectWeir(index).GetWeirType(), WeirCalcs::kRectangular);
  EXPECT_EQ(ProjectWeir(index).GetCoeff(), 3.1);
  EXPECT_NE(Written(ProjectWeir(index)).find("COEFFICIENT          3.100000"), std::string::npos)
      << Written(ProjectWeir(index));
}

TEST_P(WeirDialogUnits, EnteredValuesGiveTheWeirEquationsResultAndOkStoresIt) {
  const bool si = GetParam().si;
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  ProjectWeir(index).SetNotes("kept");
  const std::string guid = ProjectWeir(index).GetGuidText();
  // Rectangular weir, 5 ft long, 100 cfs: H = (Q / (C L))^(2/3) with C = 3.1; the
  // V-notch of 90 degrees with a head of 2 ft: Q = C H^2.5 with C = 2.5.
  const double lengthFt = 5.0;
  const double flowCfs = si ? 2.832 / TestSupport::kCmsPerCfs : 100.0;
  const double headFt = std::pow(flowCfs / (3.1 * lengthFt), 2.0 / 3.0);
  const double vNotchHeadFt = 2.0;
  const double vNotchFlowCfs = 2.5 * std::pow(vNotchHeadFt, 2.5);
  AnswerNextDialog([&](QWidget* dialog) {
    Activate(dialog);
    Type(dialog, CDlgWeirCalculator::kLengthId, si ? "1.524" : "5");
    Type(dialog, CDlgWeirCalculator::kFlowId, si ? "2.832" : "100");
    Click(dialog, CDlgWeirCalculator::kCalculateId);
    EXPECT_NEAR(Shown(dialog, CDlgWeirCalculator::kHeadId),
                si ? headFt * TestSupport::kMetresPerFoot : headFt, kShownTolerance);
    SaveScreenshot(*dialog, std::string("weir_dialog_computed_") + GetParam().name + ".png");

    // Checking "Enter Head:" changes no value; the next calculation gives the flow.
    Check(dialog, CDlgWeirCalculator::kEnterHeadId);
    EXPECT_FALSE(Field(dialog, CDlgWeirCalculator::kHeadId)->isReadOnly());
    EXPECT_TRUE(Field(dialog, CDlgWeirCalculator::kFlowId)->isReadOnly());
    // A result shows its precision.
    EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kFlowId), si ? "2.8320" : "100.0000");
    ChooseType(dialog, WeirCalcs::kVNotch90);
    EXPECT_NEAR(Shown(dialog, CDlgWeirCalculator::kCoeffId), si ? 2.5 / kUSWeirCoeffPerSI : 2.5,
                kShownTolerance);
    Type(dialog, CDlgWeirCalculator::kHeadId, si ? "0.6096" : "2");
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditWeirCalc(index));
  const EWeirCalcs& weir = ProjectWeir(index);
  EXPECT_EQ(weir.GetWeirType(), WeirCalcs::kVNotch90);
  EXPECT_EQ(weir.GetSolveFor(), 0);
  EXPECT_NEAR(weir.GetCoeff(), 2.5, 1e-9);
  EXPECT_NEAR(weir.GetHead(), vNotchHeadFt, 1e-9);
  EXPECT_NEAR(weir.GetFlow(), vNotchFlowCfs, 1e-6);
  EXPECT_NEAR(weir.GetLength(), lengthFt, 1e-9);
  EXPECT_EQ(weir.GetName(), "Weir Analysis");
  EXPECT_EQ(weir.GetNotes(), "kept");
  EXPECT_EQ(weir.GetGuidText(), guid);
}

TEST_P(WeirDialogUnits, AnEnteredRectangularCoefficientIsComputedWithAndKept) {
  const bool si = GetParam().si;
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  EWeirCalcs& weir = ProjectWeir(index);
  weir.SetWeirType(WeirCalcs::kRectangular);
  weir.SetLength(5.0);
  weir.SetFlow(100.0);
  // H = (100 / (2.9 * 5))^(2/3) = 3.623 ft.
  const double headFt = std::pow(100.0 / (2.9 * 5.0), 2.0 / 3.0);
  AnswerNextDialog([&](QWidget* dialog) {
    Activate(dialog);
    EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kLengthId), si ? "1.5240" : "5.0000");
    EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kFlowId), si ? "2.83168" : "100.0000");
    const std::string coeff = std::to_string(si ? 2.9 / kUSWeirCoeffPerSI : 2.9);
    Type(dialog, CDlgWeirCalculator::kCoeffId, coeff.c_str());
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditWeirCalc(index));
  EXPECT_NEAR(weir.GetCoeff(), 2.9, 1e-5);
  EXPECT_NEAR(weir.GetHead(), headFt, 1e-5);

  // Unchanged fields keep the stored values, even where SI rounds what is shown.
  const double coeff = weir.GetCoeff();
  AnswerNextDialog([](QWidget* dialog) {
    Activate(dialog);
    Click(dialog, CDlgWeirCalculator::kCalculateId);
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditWeirCalc(index));
  EXPECT_NEAR(weir.GetCoeff(), coeff, 1e-12);
  EXPECT_NEAR(weir.GetLength(), 5.0, 1e-12);
  EXPECT_NEAR(weir.GetFlow(), 100.0, 1e-12);
}

// A small flow computed from a V-notch's head shows as the report prints it, with the two
// significant digits that four decimals lack (Q = 0.497 H^2.5 = 2.78e-4 cfs at H = 0.05 ft,
// 7.87e-6 cms). Made the given value and left as it is, it is kept exactly as computed, and
// the head computed back from it is the head it came from.
TEST_P(WeirDialogUnits, ASmallComputedFlowShowsAsPrintedAndIsKeptWhenGiven) {
  const bool si = GetParam().si;
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  EWeirCalcs& weir = ProjectWeir(index);
  weir.SetWeirType(WeirCalcs::kVNotch22_5);
  weir.SetSolveFor(WeirCalcs::kSolveForFlow);
  weir.SetHead(0.05);
  const double flowCfs = std::pow(0.05, 2.5) * 0.497;
  AnswerNextDialog([si](QWidget* dialog) {
    Activate(dialog);
    SaveScreenshot(*dialog, std::string("weir_dialog_small_flow_") + (si ? "si" : "us") + ".png");
    EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kFlowId), si ? "0.0000079" : "0.00028");
    EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kHeadId), si ? "0.01524" : "0.0500");
    Check(dialog, CDlgWeirCalculator::kEnterFlowId);
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditWeirCalc(index));
  EXPECT_EQ(weir.GetSolveFor(), WeirCalcs::kSolveForHead);
  EXPECT_EQ(weir.GetFlow(), flowCfs);
  EXPECT_NEAR(weir.GetHead(), 0.05, 1e-12);
}

TEST_F(WeirDialogTest, CancelLeavesTheProjectTheStructuresAndTheEmbeddedWeirAsTheyWere) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  ProjectWeir(index).SetLength(3.0);
  ProjectWeir(index).SetFlow(20.0);
  EWeirCalcs structure;
  structure.SetWeirType(WeirCalcs::kCipolletti);
  structure.SetCoeff(3.0);
  EWeirCalcs embedded;
  embedded.SetName("Riprap weir");
  const std::string projectBefore = TestSupport::WrittenProject();
  const std::string structureBefore = Written(structure);
  const std::string embeddedBefore = Written(embedded);

  const auto changeAndCancel = [](QWidget* dialog) {
    Activate(dialog);
    ChooseType(dialog, WeirCalcs::kVNotch60);
    Type(dialog, CDlgWeirCalculator::kFlowId, "42");
    Click(dialog, CDlgWeirCalculator::kCalculateId);
    PressButton(*dialog, QDialogButtonBox::Cancel);
  };
  AnswerNextDialog(changeAndCancel);
  EXPECT_FALSE(EditWeirCalc(index));
  AnswerNextDialog(changeAndCancel);
  EXPECT_FALSE(EditCurrentWeirCalc());
  AnswerNextDialog(changeAndCancel);
  EXPECT_FALSE(EditDischargeWeirCalc(structure));
  AnswerNextDialog(changeAndCancel);
  EXPECT_FALSE(EditEmbeddedWeirCalc(embedded));
  EXPECT_EQ(TestSupport::WrittenProject(), projectBefore);
  EXPECT_EQ(Written(structure), structureBefore);
  EXPECT_EQ(Written(embedded), embeddedBefore);
}

TEST_F(WeirDialogTest, TheWeirEditorKeepsTheStructuresCoefficientAndItsNotes) {
  EWeirCalcs structure;
  structure.SetWeirType(WeirCalcs::kCipolletti);
  structure.SetCoeff(3.0);
  structure.SetLength(4.0);
  structure.SetFlow(30.0);
  structure.SetNotes("outlet");
  const std::string guid = structure.GetGuidText();
  AnswerNextDialog([](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Weir Editor"));
    EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kCoeffId), "3.0000");
    EXPECT_TRUE(Field(dialog, CDlgWeirCalculator::kCoeffId)->isReadOnly());
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditDischargeWeirCalc(structure));
  EXPECT_EQ(structure.GetCoeff(), 3.0);
  // H = (30 / (3.0 * 4))^(2/3) = 1.842 ft.
  EXPECT_NEAR(structure.GetHead(), std::pow(30.0 / 12.0, 2.0 / 3.0), 1e-9);
  EXPECT_EQ(structure.GetNotes(), "outlet");
  EXPECT_EQ(structure.GetName(), "Weir Analysis");
  EXPECT_EQ(structure.GetGuidText(), guid);
}

TEST_F(WeirDialogTest, AnEmbeddedWeirComesBackWholeWithItsTypeCoefficient) {
  // A weir held by another analysis that never set its coefficient opens with 3.1.
  EWeirCalcs embedded;
  embedded.SetName("Riprap weir");
  embedded.SetLength(5.0);
  embedded.SetFlow(100.0);
  AnswerNextDialog([](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Weir Analysis"));
    EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kCoeffId), "3.1000");
    // The Rectangular weir's reference case: 3.466 ft.
    EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kHeadId), "3.4656");
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditEmbeddedWeirCalc(embedded));
  EXPECT_EQ(embedded.GetName(), "Riprap weir");
  EXPECT_EQ(embedded.GetCoeff(), 3.1);
  EXPECT_NEAR(embedded.GetHead(), std::pow(100.0 / (3.1 * 5.0), 2.0 / 3.0), 1e-9);
}

// Every field refuses a value below and above its range, naming the field and the range,
// and keeps its value, so that no result comes from it; a value inside is taken.
TEST_F(WeirDialogTest, ValuesOutsideTheirRangesAreRefused) {
  struct Case {
    int id;
    bool enterFlow;
    const char* below;
    const char* inside;
    const char* above;
    const char* message;
    double (EWeirCalcs::*stored)() const;
    double insideValue;
  };
  const Case cases[] = {
      {CDlgWeirCalculator::kLengthId, false, "0", "12000", "200000",
       "Weir length must be more than 0 and at most 100000 ft.", &EWeirCalcs::GetLength, 12000.0},
      {CDlgWeirCalculator::kLengthId, false, "-3", "8", "1e9",
       "Weir length must be more than 0 and at most 100000 ft.", &EWeirCalcs::GetLength, 8.0},
      {CDlgWeirCalculator::kCoeffId, false, "0", "3.3", "25",
       "Weir coefficient must be more than 0 and at most 20.", &EWeirCalcs::GetCoeff, 3.3},
      {CDlgWeirCalculator::kHeadId, false, "-1", "2", "2000", "Head must be from 0 to 1000 ft.",
       &EWeirCalcs::GetHead, 2.0},
      {CDlgWeirCalculator::kFlowId, true, "-100", "50", "2e7",
       "Flow must be from 0 to 10000000 cfs.", &EWeirCalcs::GetFlow, 50.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
    ProjectWeir(index).SetLength(5.0);
    ProjectWeir(index).SetHead(1.0);
    ProjectWeir(index).SetFlow(15.5);
    ProjectWeir(index).SetSolveFor(c.enterFlow ? 1 : 0);
    TestSupport::MessageCollector messages;
    AnswerNextDialog([&c, &messages](QWidget* dialog) {
      Activate(dialog);
      Check(dialog,
            c.enterFlow ? CDlgWeirCalculator::kEnterFlowId : CDlgWeirCalculator::kEnterHeadId);
      const std::string before = Text(dialog, c.id);
      const std::string result =
          Text(dialog, c.enterFlow ? CDlgWeirCalculator::kHeadId : CDlgWeirCalculator::kFlowId);
      for (const char* refused : {c.below, c.above}) {
        const std::size_t seen = messages.Messages().size();
        Type(dialog, c.id, refused);
        Click(dialog, CDlgWeirCalculator::kCalculateId);
        ASSERT_EQ(messages.Messages().size(), seen + 1);
        EXPECT_EQ(messages.Messages().back().text, c.message);
        EXPECT_EQ(Text(dialog, c.id), before);
      }
      if (!c.enterFlow) {
        EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kFlowId), result);
      }
      const std::size_t seen = messages.Messages().size();
      Type(dialog, c.id, c.inside);
      Click(dialog, CDlgWeirCalculator::kCalculateId);
      EXPECT_EQ(messages.Messages().size(), seen);
      PressButton(*dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(EditWeirCalc(index));
    EXPECT_NEAR((ProjectWeir(index).*c.stored)(), c.insideValue, 1e-12);
  }
}

// The refusal as the program shows it: a warning box over the dialog that names the field
// and its range; the field shows its value again.
TEST_F(WeirDialogTest, TheRefusalIsAWarningBoxOverTheDialog) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  ProjectWeir(index).SetLength(5.0);
  ProjectWeir(index).SetFlow(10.0);
  const ZovCalcs::ScopedMessageSink boxes([](const std::string& text, unsigned type, unsigned) {
    return ShowMessageBoxWidget(text, type);
  });
  std::string shown;
  AnswerNextDialog([&shown](QWidget* dialog) {
    Activate(dialog);
    Check(dialog, CDlgWeirCalculator::kEnterHeadId);
    AnswerNextDialog([&shown, dialog](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      ASSERT_NE(message, nullptr);
      shown = message->text().toStdString();
      SaveScreenshot({dialog, box}, "weir_refusal_message.png");
      message->accept();
    });
    Type(dialog, CDlgWeirCalculator::kLengthId, "-3");
    Click(dialog, CDlgWeirCalculator::kCalculateId);
    EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kLengthId), "5.0000");
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditWeirCalc(index));
  EXPECT_EQ(shown, "Weir length must be more than 0 and at most 100000 ft.");
}

TEST_F(WeirDialogTest, AnIndexThatNamesNoWeirOpensNothingAndWritesNothing) {
  EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  EKorvaneProject::SetCurrentCalcIndex(-1);
  const std::string before = TestSupport::WrittenProject();
  std::vector<std::function<bool()>> calls;
  for (const int index : {-1, 0, 1, 7}) {
    calls.push_back([index] { return EditWeirCalc(index); });
    calls.push_back([index] { return EditWeirCalcInBatch(index, 0); });
  }
  calls.push_back([] { return EditCurrentWeirCalc(); });
  ExpectEachRefusesWithoutADialog(calls);
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

TEST_F(WeirDialogTest, OpenDialogKindZeroOnAWeirEditsItAndSavesOnlyAfterOk) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("weir.kvn");
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  ProjectWeir(index).SetLength(5.0);
  ExpectOpenDialogKindZeroSavesOnlyAfterOk(path, [](QWidget* dialog) {
    Activate(dialog);
    Type(dialog, CDlgWeirCalculator::kFlowId, "100");
    return qobject_cast<CDlgWeirCalculator*>(dialog) != nullptr;
  });
  ASSERT_TRUE(EKorvaneProject::OpenFile(path));
  const EWeirCalcs& saved = ProjectWeir(0);
  EXPECT_EQ(saved.GetFlow(), 100.0);
  // The rectangular weir's reference head for 100 cfs over 5 ft: 3.466 ft.
  EXPECT_NEAR(saved.GetHead(), 3.466, 0.001);
}

TEST_F(WeirDialogTest, TheShellEditsAWeirInTheWeirDialog) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  ProjectWeir(index).SetName("Spillway");
  ASSERT_TRUE(KorvaneEditors::CanEditCalc(index));
  bool shown = false;
  AnswerNextDialog([&shown](QWidget* dialog) {
    shown = qobject_cast<CDlgWeirCalculator*>(dialog) != nullptr;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Spillway"));
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(KorvaneEditors::EditCalc(index, nullptr));
  EXPECT_TRUE(shown);
  // OK stores the coefficient that a new weir opened with.
  EXPECT_EQ(ProjectWeir(index).GetCoeff(), 3.1);
}

// A weir type read from a file outside its list shows as such; the dialog says why it
// computes nothing, and OK without a pick keeps the type.
TEST_F(WeirDialogTest, AnUnknownTypeIsShownRefusedAndKept) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  ProjectWeir(index).SetWeirType(9);
  AnswerNextDialog([](QWidget* dialog) {
    auto* list = Control<QComboBox>(dialog, CDlgWeirCalculator::kTypeListId);
    EXPECT_EQ(list->currentText(), QStringLiteral("(unknown code 9)"));
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  TestSupport::MessageCollector messages;
  EXPECT_TRUE(EditWeirCalc(index));
  EXPECT_EQ(ProjectWeir(index).GetWeirType(), 9);
  ASSERT_FALSE(messages.Messages().empty());
  EXPECT_EQ(messages.Messages().front().text,
            "The card WEIRTYPE holds 9, which is not one of its choices: please pick one in the "
            "dialog before computing.");
}

// The computed head belongs to the length and flow it came from: a change of either, or
// of the type, clears it until the next Calculate.
TEST_F(WeirDialogTest, AChangedInputClearsTheComputedHead) {
  for (const int changed : {CDlgWeirCalculator::kLengthId, CDlgWeirCalculator::kFlowId, -1}) {
    const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
    AnswerNextDialog([changed](QWidget* dialog) {
      Activate(dialog);
      Type(dialog, CDlgWeirCalculator::kLengthId, "5");
      Type(dialog, CDlgWeirCalculator::kFlowId, "100");
      Click(dialog, CDlgWeirCalculator::kCalculateId);
      ASSERT_FALSE(Text(dialog, CDlgWeirCalculator::kHeadId).empty());
      if (changed < 0) {
        auto* types = Control<QComboBox>(dialog, CDlgWeirCalculator::kTypeListId);
        types->setCurrentIndex(WeirCalcs::kVNotch90);
        emit types->activated(WeirCalcs::kVNotch90);
      } else {
        Type(dialog, changed, "6");
      }
      EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kHeadId), "") << changed;
      Click(dialog, CDlgWeirCalculator::kCalculateId);
      EXPECT_FALSE(Text(dialog, CDlgWeirCalculator::kHeadId).empty()) << changed;
      PressButton(*dialog, QDialogButtonBox::Cancel);
    });
    EditWeirCalc(index);
  }
}

// A given head or flow of 0 leaves nothing to solve for: Calculate says which to enter, as
// the report does, and the result stays blank. Opening such a weir says nothing yet.
TEST_F(WeirDialogTest, AGivenHeadOrFlowOfZeroSaysWhatToEnter) {
  for (const bool flowGiven : {false, true}) {
    SCOPED_TRACE(flowGiven);
    const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
    ProjectWeir(index).SetLength(5.0);
    TestSupport::MessageCollector messages;
    AnswerNextDialog([flowGiven, &messages](QWidget* dialog) {
      Activate(dialog);
      EXPECT_TRUE(messages.Messages().empty());
      Check(dialog,
            flowGiven ? CDlgWeirCalculator::kEnterFlowId : CDlgWeirCalculator::kEnterHeadId);
      Type(dialog, flowGiven ? CDlgWeirCalculator::kFlowId : CDlgWeirCalculator::kHeadId, "0");
      Click(dialog, CDlgWeirCalculator::kCalculateId);
      ASSERT_EQ(messages.Messages().size(), 1u);
      EXPECT_EQ(messages.Messages()[0].text,
                flowGiven ? "Enter a flow greater than zero." : "Enter a head greater than zero.");
      EXPECT_EQ(Text(dialog, flowGiven ? CDlgWeirCalculator::kHeadId : CDlgWeirCalculator::kFlowId),
                "");
      PressButton(*dialog, QDialogButtonBox::Cancel);
    });
    EditWeirCalc(index);
  }
}

// A weir that holds no crest length or no coefficient (as a file may hold them) computes
// nothing: Calculate names the field and the head stays blank, never 0.000.
TEST_F(WeirDialogTest, AWeirThatCannotComputeShowsNoResult) {
  struct Case {
    double length, coeff;
    const char* message;
  };
  const Case cases[] = {
      {0.0, 3.1, "Weir length must be more than 0 and at most 100000 ft."},
      {5.0, 0.0, "Weir coefficient must be more than 0 and at most 20."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EWeirCalcs weir;
    weir.SetLength(c.length);
    weir.SetCoeff(c.coeff);
    weir.SetFlow(10.0);
    TestSupport::MessageCollector messages;
    CDlgWeirCalculator dialog(weir);
    dialog.show();
    Activate(&dialog);
    Click(&dialog, CDlgWeirCalculator::kCalculateId);
    ASSERT_FALSE(messages.Messages().empty());
    EXPECT_EQ(messages.Messages().back().text, c.message);
    EXPECT_EQ(Text(&dialog, CDlgWeirCalculator::kHeadId), "");
    EXPECT_EQ(Text(&dialog, CDlgWeirCalculator::kFlowId), "10.0000");
    PressButton(dialog, QDialogButtonBox::Cancel);
  }
}

// A road 12,000 ft long overtopped by 50,000 cfs at C 2.6: H = (Q / (C L))^(2/3) =
// (50000 / 31200)^(2/3) = 1.369 ft.
TEST_F(WeirDialogTest, AMileLongRoadOvertopsAsAWeir) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  AnswerNextDialog([](QWidget* dialog) {
    Activate(dialog);
    TestSupport::MessageCollector messages;
    Type(dialog, CDlgWeirCalculator::kLengthId, "12000");
    Type(dialog, CDlgWeirCalculator::kCoeffId, "2.6");
    Type(dialog, CDlgWeirCalculator::kFlowId, "50000");
    Click(dialog, CDlgWeirCalculator::kCalculateId);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kHeadId), "1.3694");
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditWeirCalc(index));
  EXPECT_NEAR(ProjectWeir(index).GetHead(), std::pow(50000.0 / (2.6 * 12000.0), 2.0 / 3.0), 1e-12);
  EXPECT_NEAR(ProjectWeir(index).GetHead(), 1.369442, 1e-6);
}

// A pond's outlet weir has no flow of its own: OK asks only for the crest its type uses.
TEST_F(WeirDialogTest, TheWeirEditorOfAnOutletAsksOnlyForItsCrest) {
  EWeirCalcs structure;
  structure.SetWeirType(WeirCalcs::kRectangular);
  structure.SetCoeff(3.1);
  TestSupport::MessageCollector messages;
  bool refusedWithoutLength = false;
  AnswerNextDialog([&refusedWithoutLength](QWidget* dialog) {
    PressButton(*dialog, QDialogButtonBox::Ok);
    refusedWithoutLength = dialog->isVisible();
    Type(dialog, CDlgWeirCalculator::kLengthId, "6");
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditDischargeWeirCalc(structure));
  EXPECT_TRUE(refusedWithoutLength);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "Please enter the weir length.");
  EXPECT_EQ(structure.GetLength(), 6.0);
  EXPECT_EQ(structure.GetCoeff(), 3.1);
}

// A weir saved with its head given and its flow not yet computed opens as it was given: the
// head entered (1.5 ft), the flow a result to compute, no request for a flow.
TEST_F(WeirDialogTest, AWeirSavedWithItsHeadOpensWithItsHeadGiven) {
  EKorvaneProject::OpenFile(TestSupport::TestDataPath("report/every_kind.kvn"));
  int index = -1;
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    const auto* weir = dynamic_cast<const EWeirCalcs*>(EKorvaneProject::GetCalcAt(i));
    if (weir != nullptr && weir->GetName() == "Spillway crest") {
      index = i;
    }
  }
  ASSERT_GE(index, 0);
  AnswerNextDialog([](QWidget* dialog) {
    Activate(dialog);
    EXPECT_TRUE(Control<QRadioButton>(dialog, CDlgWeirCalculator::kEnterHeadId)->isChecked());
    EXPECT_FALSE(Field(dialog, CDlgWeirCalculator::kHeadId)->isReadOnly());
    EXPECT_TRUE(Field(dialog, CDlgWeirCalculator::kFlowId)->isReadOnly());
    EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kHeadId), "1.5000");
    SaveScreenshot(*dialog, "weir_dialog_head_given.png");
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditWeirCalc(index));
}

// A head of 0.5 m typed in SI is saved as given (0.5 / 0.3048 ft, which six decimals do not
// keep): reopened, the dialog shows it as the entered value and the flow as the result, and
// after the coefficient changes from 1.71147 to 2.0 the head stays 0.5 m while the flow
// follows, Q = C L H^1.5 with the coefficient, 8 ft and the head in U.S. units.
TEST_F(WeirDialogTest, AHeadTypedInMetresStaysGivenAfterAReopen) {
  EKorvaneProject::SetUnits(true);
  const int added = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  AnswerNextDialog([](QWidget* dialog) {
    Activate(dialog);
    Type(dialog, CDlgWeirCalculator::kLengthId, "2.4384");
    Check(dialog, CDlgWeirCalculator::kEnterHeadId);
    Type(dialog, CDlgWeirCalculator::kHeadId, "0.5");
    Click(dialog, CDlgWeirCalculator::kCalculateId);
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  ASSERT_TRUE(EditWeirCalc(added));
  ASSERT_EQ(ProjectWeir(added).GetHead(), 0.5 / 0.3048);
  const TestSupport::TempDir dir;
  const std::string path = dir.File("weir.kvn");
  TestSupport::WriteWholeFile(path, EKorvaneProject::ProjectText());
  EKorvaneProject::ResetAll();
  ASSERT_TRUE(EKorvaneProject::OpenFile(path));
  ASSERT_TRUE(EKorvaneProject::GetUnits());
  const int index = EKorvaneProject::GetNumCalcs() - 1;
  AnswerNextDialog([](QWidget* dialog) {
    Activate(dialog);
    EXPECT_TRUE(Control<QRadioButton>(dialog, CDlgWeirCalculator::kEnterHeadId)->isChecked());
    EXPECT_FALSE(Field(dialog, CDlgWeirCalculator::kHeadId)->isReadOnly());
    EXPECT_TRUE(Field(dialog, CDlgWeirCalculator::kFlowId)->isReadOnly());
    EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kHeadId), "0.5000");
    EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kCoeffId), "1.71147");
    Type(dialog, CDlgWeirCalculator::kCoeffId, "2.0");
    Click(dialog, CDlgWeirCalculator::kCalculateId);
    EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kHeadId), "0.5000");
    const double flowCfs = 2.0 * kUSWeirCoeffPerSI * 8.0 * std::pow(0.5 / 0.3048, 1.5);
    EXPECT_NEAR(Shown(dialog, CDlgWeirCalculator::kFlowId), flowCfs * TestSupport::kCmsPerCfs,
                5e-5);
    SaveScreenshot(*dialog, "weir_dialog_si_head_reopened.png");
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  ASSERT_TRUE(EditWeirCalc(index));
  EXPECT_EQ(ProjectWeir(index).GetHead(), 0.5 / 0.3048);
  EXPECT_EQ(ProjectWeir(index).GetSolveFor(), WeirCalcs::kSolveForFlow);
}

// In SI the coefficient, the crest and the head the dialog shows give the flow it shows: a
// rectangular weir of 3.048 m (10 ft) given 28.3168 cms (1000 cfs) shows C 1.71147 = 3.1 x
// 0.3048^0.5, and C L H^1.5 from the numbers shown comes within their rounding of the flow
// (the conversion by (32.2 / 9.81)^0.5 missed it by 0.023 %). The coefficient reads the same
// after Calculate and after a reopen.
TEST_F(WeirDialogTest, TheSICoefficientShownGivesTheFlowShown) {
  EKorvaneProject::SetUnits(true);
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  std::string calculated;
  AnswerNextDialog([&calculated](QWidget* dialog) {
    Activate(dialog);
    Type(dialog, CDlgWeirCalculator::kLengthId, "3.048");
    Type(dialog, CDlgWeirCalculator::kFlowId, "28.3168");
    Click(dialog, CDlgWeirCalculator::kCalculateId);
    calculated = Text(dialog, CDlgWeirCalculator::kCoeffId);
    const double c = std::stod(calculated);
    const double head = std::stod(Text(dialog, CDlgWeirCalculator::kHeadId));
    EXPECT_NEAR(c * 3.048 * std::pow(head, 1.5), 28.3168, 28.3168 * 1e-4) << head;
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  ASSERT_TRUE(EditWeirCalc(index));
  EXPECT_EQ(calculated, "1.71147");
  AnswerNextDialog([&calculated](QWidget* dialog) {
    EXPECT_EQ(Text(dialog, CDlgWeirCalculator::kCoeffId), calculated);
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditWeirCalc(index));
  EKorvaneProject::SetUnits(false);
}
