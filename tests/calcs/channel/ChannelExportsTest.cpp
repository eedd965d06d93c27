// The exported channel functions, loaded from the shared library as an outside
// program loads them.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "tests/common/TestSupport.h"

namespace {

using WithConstFunction = bool (*)(bool*, std::int32_t*, double*, double*, double*, double*,
                                   double*, double*, double*, double*, double*, double*, double*,
                                   double*);
using ByValueFunction = bool (*)(bool, std::int32_t, double, double, double, double, double, double,
                                 double, double, double, double, double, double);

// GoogleTest builds a new fixture for each test, so the library is opened and closed around each
// one. Both function pointers are usable only while m_library is open.
class ChannelExportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // RTLD_NOW resolves undefined functions at load, so a missing dependency fails here and not at
    // a later call.
    m_library = dlopen(KORVANE_CHANNEL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(m_library, nullptr) << dlerror();
    // dlsym returns an untyped address and the cast checks nothing, so the two aliases must be
    // kept equal to the exported signatures by hand.
    m_withConst = reinterpret_cast<WithConstFunction>(dlsym(m_library, "ComputeChannelWithConst"));
    m_byValue = reinterpret_cast<ByValueFunction>(dlsym(m_library, "ComputeChannel"));
    ASSERT_NE(m_withConst, nullptr);
    ASSERT_NE(m_byValue, nullptr);
  }
  void TearDown() override {
    // TearDown also runs after a failed assertion in SetUp, when there may be no handle to close.
    if (m_library != nullptr) {
      dlclose(m_library);
    }
  }

  // The reference trapezoid: Z1 = Z2 = 1.5, B = 2 ft, S = 0.02, n = 0.014, Q = 50 cfs.
  // Order: z1, z2, width, diameter, slope, n, depth, flow, P, R, V, T.
  static std::array<double, 12> ReferenceTrapezoid() {
    return {1.5, 1.5, 2.0, 0.0, 0.02, 0.014, 0.0, 50.0, 0.0, 0.0, 0.0, 0.0};
  }

  // The flag and the type are copies, so anything written back through their pointers is lost
  // here; only the twelve values return to the caller.
  bool CallWithConst(bool computeFlow, std::int32_t type, std::array<double, 12>& v) {
    return m_withConst(&computeFlow, &type, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                       &v[8], &v[9], &v[10], &v[11]);
  }

  void* m_library = nullptr;
  WithConstFunction m_withConst = nullptr;
  ByValueFunction m_byValue = nullptr;
};

TEST_F(ChannelExportsTest, OnlyTheTwoFunctionsAreExported) {
  // These are mangled C++ names, found only if the internal functions became visible.
  EXPECT_EQ(dlsym(m_library, "_ZN12ChannelCalcs13EChannelCalcs9CalculateEb"), nullptr);
  EXPECT_EQ(dlsym(m_library,
                  "_ZN8ZovCalcs14ShowMessageBoxERKNSt7__cxx1112basic_stringIcSt11char_"
                  "traitsIcESaIcEEEjj"),
            nullptr);
}

TEST_F(ChannelExportsTest, DepthFromFlowOfTheReferenceTrapezoid) {
  TestSupport::MessageCollector messages;
  std::array<double, 12> v = ReferenceTrapezoid();
  ASSERT_TRUE(CallWithConst(false, 0, v));
  // By hand at 1.144 ft: A = 2 x 1.144 + 1.5 x 1.144^2 = 4.251 ft^2 and V = 50 / A = 11.76 ft/s.
  EXPECT_NEAR(v[6], 1.144, 0.001);          // depth (ft)
  EXPECT_NEAR(v[7], 50.0, 1e-12);           // flow stays
  EXPECT_NEAR(v[8], 6.125, 0.01);           // wetted perimeter (ft)
  EXPECT_NEAR(v[9], 4.252 / 6.125, 0.002);  // hydraulic radius A/P (ft)
  EXPECT_NEAR(v[10], 11.759, 0.01);         // velocity (ft/s)
  EXPECT_NEAR(v[11], 5.4315, 0.001);        // top width (ft)
  EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ChannelExportsTest, FlowFromDepthGivesTheReferenceFlowBack) {
  std::array<double, 12> v = ReferenceTrapezoid();
  v[6] = 1.144;
  v[7] = 0.0;
  ASSERT_TRUE(CallWithConst(true, 0, v));
  // The depth is rounded to 0.001 ft, which moves the flow by up to about 0.04 cfs.
  EXPECT_NEAR(v[7], 50.0, 0.1);
  EXPECT_DOUBLE_EQ(v[6], 1.144);
}

TEST_F(ChannelExportsTest, ZeroSlopeFailsAndLeavesEveryValueAlone) {
  std::array<double, 12> v = ReferenceTrapezoid();
  v[4] = 0.0;
  // A nonzero result value shows up a failure path that clears its outputs.
  v[8] = 7.0;
  const std::array<double, 12> before = v;
  bool computeFlow = false;
  std::int32_t type = 0;
  EXPECT_FALSE(m_withConst(&computeFlow, &type, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                           &v[7], &v[8], &v[9], &v[10], &v[11]));
  EXPECT_EQ(v, before);
  EXPECT_FALSE(computeFlow);
  EXPECT_EQ(type, 0);
}

TEST_F(ChannelExportsTest, ShapesThatNeedMoreThanTheArgumentsFail) {
  // The argument list has no stations, span or rise to describe these shapes.
  for (const std::int32_t type : {4, 5, 6}) {
    std::array<double, 12> v = ReferenceTrapezoid();
    EXPECT_FALSE(CallWithConst(false, type, v)) << "type " << type;
  }
}

TEST_F(ChannelExportsTest, ByValueReportsSuccessOnly) {
  const double depth = 0.0;
  const double flow = 50.0;
  EXPECT_TRUE(m_byValue(false, 0, 1.5, 1.5, 2.0, 0.0, 0.02, 0.014, depth, flow, 0, 0, 0, 0));
  // Only the slope differs from the call above.
  EXPECT_FALSE(m_byValue(false, 0, 1.5, 1.5, 2.0, 0.0, 0.0, 0.014, depth, flow, 0, 0, 0, 0));
}

}  // namespace
