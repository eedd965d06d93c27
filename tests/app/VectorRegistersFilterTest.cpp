#include "app/VectorRegistersFilter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QImage>

#include "app/KorvaneApp.h"
#include "tests/common/ShellTest.h"
#include "tests/common/UpperHalves.h"

namespace {

// Notes whether the upper halves were in use when it handled an event.
class RegisterWitness : public QObject {
 public:
  bool handled = false;
  bool inUse = false;

 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) {
      return QObject::event(event);
    }
    handled = true;
    inUse = TestSupport::UpperHalvesInUse();
    return true;
  }
};

class VectorRegistersFilterTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    if (!TestSupport::CanTellUpperHalvesInUse()) {
      GTEST_SKIP() << "This processor does not report which register states are in use.";
    }
  }
};

// Set up, the program computes with the upper halves clear, before any event and in every
// event that follows painting, which leaves them in use.
TEST_F(VectorRegistersFilterTest, EventsAreHandledWithTheUpperHalvesClear) {
  TestSupport::LeaveUpperHalvesInUse();
  SetUpApplication();
  EXPECT_FALSE(TestSupport::UpperHalvesInUse());

  RegisterWitness witness;
  for (const bool painted : {false, true}) {
    witness.handled = false;
    if (painted) {
      QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::red);
    } else {
      TestSupport::LeaveUpperHalvesInUse();
    }
    QCoreApplication::postEvent(&witness, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&witness, QEvent::User);
    ASSERT_TRUE(witness.handled);
    EXPECT_FALSE(witness.inUse) << (painted ? "after an image fill"
                                            : "after a 256-bit instruction");
  }
}

}  // namespace
