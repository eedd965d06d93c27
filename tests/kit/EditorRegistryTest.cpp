// One area's dialog opens an analysis that it holds of another area's kind through the
// editor registry: by the held analysis's kind, never by the other area's dialog.
#include "kit/EditorRegistry.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <memory>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/WeirCalcs.h"
#include "core/CalculatorRegistry.h"
#include "tests/common/ShellTest.h"

namespace {

using ChannelCalcs::EChannelCalcs;
using WeirCalcs::EWeirCalcs;

class EditorRegistryTest : public ShellTest {};

TEST_F(EditorRegistryTest, AHeldAnalysisOpensInTheEditorOfItsKind) {
  KorvaneEditors::ClearEditors();
  KorvaneEditors::RegisterHeldEditor<EChannelCalcs>(
      ZovCalcs::CHANNEL, +[](EChannelCalcs& channel, QWidget*) {
        channel.SetChannelWidth(0.123456789);
        return true;
      });
  EChannelCalcs channel;
  EXPECT_TRUE(KorvaneEditors::EditHeldCalc(channel, nullptr));
  EXPECT_EQ(channel.GetChannelWidth(), 0.123456789);
  // A kind without a held editor opens nothing.
  EWeirCalcs weir;
  EXPECT_FALSE(KorvaneEditors::EditHeldCalc(weir, nullptr));
  EXPECT_FALSE(KorvaneEditors::EditOutflowWeir(weir, nullptr));
}

// The program's own registration gives the channel, weir and curb held editors and the
// weir outflow's editor, which the hydrology and protection dialogs open.
TEST_F(EditorRegistryTest, TheChannelAreaRegistersItsHeldEditors) {
  int opened = 0;
  for (const int kind : {ZovCalcs::CHANNEL, ZovCalcs::WEIR, ZovCalcs::CURB}) {
    std::unique_ptr<ZovCalcs::EZovCalcs> calc = ZovCalcs::FindCalculatorType(kind)->factory();
    AnswerNextDialog([&opened](QWidget* dialog) {
      ++opened;
      PressButton(*dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(KorvaneEditors::EditHeldCalc(*calc, nullptr)) << kind;
  }
  EWeirCalcs weir;
  AnswerNextDialog([&opened](QWidget* dialog) {
    ++opened;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Weir Editor"));
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(KorvaneEditors::EditOutflowWeir(weir, nullptr));
  EXPECT_EQ(opened, 4);
}

}  // namespace
