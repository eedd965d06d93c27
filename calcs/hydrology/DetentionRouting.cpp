// Storage-indication routing of the inflow hydrograph through the basin.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/DetentionInputs.h"
#include "calcs/hydrology/HydrologyRanges.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/ShownQuantity.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"
#include "core/XYInterpolate.h"

namespace DetentionCalcs {
namespace {

using ZovCalcs::MessageBox::kIconWarning;

// Steps after which a routing that has not ended is given up.
constexpr int kMaxRoutingSteps = 1000000;
// The output series grow by this many points when the routing runs past their end.
constexpr int kGrowth = 20;
// Outflow, as a share of the peak inflow, at which the routing may stop.
constexpr double kEndShareOfPeak = 0.0005;
// Relative difference between time steps that still counts as equal (times saved with
// six decimals).
constexpr double kStepTolerance = 0.001;
// A fall of the inflow within one step (cfs) above which an oscillating outflow is
// reported as instability.
constexpr double kInstabilityFall = 0.5;

// ft3 per ac-ft, the unit converter's factor, looked up once per routing.
double CubicFeetPerAcreFoot() {
  return UnitConverter::ConvertUnits("ac-ft", "ft^3", 1.0);
}

// Whether the times (min) step evenly and upwards from the first step.
bool HasEvenSteps(const std::vector<double>& times) {
  const double step = times[1] - times[0];
  if (!(step > 0.0)) {
    return false;
  }
  for (std::size_t j = 2; j < times.size(); ++j) {
    if (std::fabs(times[j] - times[j - 1] - step) > kStepTolerance * step) {
      return false;
    }
  }
  return true;
}

// The inflow as the routing steps through it: from each of its points to the next, each step
// at its own length, so that every inflow time is a routed time; an inflow of even steps
// steps at its first step throughout. Beyond its last point the inflow falls linearly to 0
// over one tail step, its largest step, at which the drawdown goes on.
struct InflowSteps {
  std::vector<double> length;  // min, of each step s (from point s - 1 to s); [0] unused
  std::vector<double> flow;    // cfs, at each point and 0 one tail step past the last
  double tail = 0.0;           // min
};

// The steps of the inflow's times (min, at least two) and flows (cfs); empty where a time does
// not rise above the one before it, which the routing's refusal names.
InflowSteps MakeInflowSteps(const std::vector<double>& times, const std::vector<double>& inflows) {
  InflowSteps steps;
  const std::size_t count = times.size();
  steps.length.assign(count, 0.0);
  if (HasEvenSteps(times)) {
    steps.tail = times[1] - times[0];
    std::fill(steps.length.begin() + 1, steps.length.end(), steps.tail);
  } else {
    for (std::size_t j = 1; j < count; ++j) {
      if (!(times[j] > times[j - 1])) {
        return {};
      }
      steps.length[j] = times[j] - times[j - 1];
      steps.tail = std::max(steps.tail, steps.length[j]);
    }
  }
  steps.length.push_back(steps.tail);
  steps.flow = inflows;
  steps.flow.push_back(0.0);
  return steps;
}

// Why the inflow's times give no steps: the first time that does not rise above the one before
// it.
std::string FallingTimeMessage(const std::vector<double>& times) {
  std::size_t j = 1;
  while (j + 1 < times.size() && times[j] > times[j - 1]) {
    ++j;
  }
  return "The inflow hydrograph's times must rise from point to point: point " +
         std::to_string(j + 1) + " at " + TextHelpers::DoubleToText(times[j]) +
         " min does not come after " + TextHelpers::DoubleToText(times[j - 1]) + " min.";
}

// The value at x of the piecewise-linear table (xs ascending), found by scanning from
// its start: a point's value where x equals its x, interpolated between two points, or
// belowValue where the table rises above x first.
//   x, xs, ys (any units)  ->  y
double ScanTable(double x, const std::vector<double>& xs, const std::vector<double>& ys,
                 double belowValue) {
  for (std::size_t k = 0; k < xs.size(); ++k) {
    if (xs[k] == x) {
      return ys[k];
    }
    if (k + 1 < xs.size() && xs[k] < x && x < xs[k + 1]) {
      return ys[k] + (x - xs[k]) / (xs[k + 1] - xs[k]) * (ys[k + 1] - ys[k]);
    }
    if (xs[k] > x) {
      return belowValue;
    }
  }
  return 0.0;
}

// The routing's output, point by point.
struct RoutedSeries {
  std::vector<double> time;     // min
  std::vector<double> outflow;  // cfs
  std::vector<double> storage;  // ac-ft

  void Resize(std::size_t count) {
    time.resize(count, 0.0);
    outflow.resize(count, 0.0);
    storage.resize(count, 0.0);
  }
};

// The x or y values of the series' points.
std::vector<double> PointValues(const XYSeries::EXYSeries& series, bool x) {
  const int count = std::min({series.GetNumPoints(), series.GetXSize(), series.GetYSize()});
  std::vector<double> values;
  for (int i = 0; i < count; ++i) {
    values.push_back(x ? series.GetXValue(i) : series.GetYValue(i));
  }
  return values;
}

void StoreSeries(XYSeries::EXYSeries& series, const std::vector<double>& x,
                 const std::vector<double>& y) {
  series.SetNumPoints(static_cast<int>(x.size()));
  for (std::size_t i = 0; i < x.size(); ++i) {
    series.SetXValue(static_cast<int>(i), x[i]);
    series.SetYValue(static_cast<int>(i), y[i]);
  }
}

}  // namespace

std::string EDetentionCalcs::Refusal() const {
  if (std::string outOfList = m_storageCap.ChoiceOutOfList(); !outOfList.empty()) {
    return outOfList;
  }
  if (std::string problem = m_discharge.InputProblem(); !problem.empty()) {
    return problem;
  }
  return m_storageCap.Refusal();
}

bool EDetentionCalcs::Fail(const std::string& why, bool quiet, unsigned type) {
  m_routeFailure = why;
  if (!quiet) {
    ZovCalcs::ShowMessageBox(why, type, 0);
  }
  return false;
}

std::string EDetentionCalcs::CutMessage(double time, bool byFlow, double inflowEnd) const {
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  const auto limitText = [this, si](const BasinInput& limit) {
    const KeywordCards::ShownQuantity shown = KeywordCards::ReportLine(limit, *this, si);
    return KeywordCards::EnteredNumber(shown) + " " + shown.unit;
  };
  const std::string at = "The routing ends at " + TextHelpers::FixedToText(time, 2) + " min, ";
  std::string where;
  if (byFlow) {
    where = "where the outflow falls to its drawdown flow limit of " +
            limitText(DetentionInputs::kMinDrawdownFlow);
  } else if (m_maxTDrawdown < inflowEnd) {
    where = "past the inflow that ends at " + TextHelpers::FixedToText(inflowEnd, 2) +
            " min, beyond its drawdown time limit of " +
            limitText(DetentionInputs::kMaxDrawdownTime);
  } else {
    where = "at its drawdown time limit of " + limitText(DetentionInputs::kMaxDrawdownTime);
  }
  return at + where + ", before the basin has drained: the results end there.";
}

bool EDetentionCalcs::RouteHydrograph(bool quiet) {
  m_routeFailure.clear();
  m_routingCut.clear();
  if (const std::string refusal = Refusal(); !refusal.empty()) {
    Fail(refusal, quiet, ZovCalcs::MessageBox::kOk);
    ClearRoutingResults();
    return false;
  }
  UpdateBaseElevation(false);
  m_storageCap.ComputeCurves(quiet);
  SyncDischargeElevations();
  m_discharge.ComputeDischargeCurve(quiet);
  m_instabilityDetected = false;
  m_overflowed = false;
  const std::string outOfRange =
      ValueRanges::RangeProblem({{HydrologyRanges::kInitialStorage, m_initialStorage}},
                                KorvaneProject::EKorvaneProject::GetUnits());
  const bool routed = outOfRange.empty()
                          ? Route(quiet)
                          : Fail(outOfRange, quiet, ZovCalcs::MessageBox::kOk | kIconWarning);
  if (!routed) {
    ClearRoutingResults();
    return false;
  }
  return true;
}

void EDetentionCalcs::ClearRoutingResults() {
  const std::vector<double> zeros(2, 0.0);
  StoreSeries(m_xyRoutedHydrograph, zeros, zeros);
  StoreSeries(m_xyDetStorageCurve, zeros, zeros);
  m_instabilityDetected = false;
  m_overflowed = false;
}

// Storage-indication method: with I the inflow, O the outflow and S the storage over a
// step dt from one inflow point to the next, I1 + I2 + (2 S1 / dt - O1) = 2 S2 / dt + O2, the
// right side read against the basin's table of 2 S / dt + O at that dt. The outflow is held to
// the water the basin holds above its dead storage and receives, so that the next step, with
// no inflow, still lets out no water the basin lacks: O2 <= I2 + 2 (S2 - Sdead) / dt', dt' the
// next step.
//   inflow hydrograph (min, cfs), storage curve (ac-ft), discharge curve (cfs)
//   -> routed hydrograph (min, cfs), storage over time (min, ac-ft)
bool EDetentionCalcs::Route(bool quiet) {
  if (!m_xyHydrograph.IsDefined()) {
    return Fail(kNoInflowMessage, quiet, kIconWarning);
  }
  if (!m_discharge.m_xyDischarge.IsDefined()) {
    return false;
  }
  const std::vector<double> times = PointValues(m_xyHydrograph, true);     // min
  const std::vector<double> inflows = PointValues(m_xyHydrograph, false);  // cfs
  const std::size_t pointCount = times.size();
  const std::vector<double> outflows = PointValues(m_discharge.m_xyDischarge, false);  // cfs, O_k
  const std::vector<double>& storages = m_storageCap.m_storageCurve;                   // ac-ft, S_k
  const std::size_t n = outflows.size();
  if (pointCount < 2 || n == 0 || storages.size() < n) {
    return false;
  }
  const InflowSteps steps = MakeInflowSteps(times, inflows);
  if (steps.flow.empty()) {
    return Fail(FallingTimeMessage(times), quiet, kIconWarning);
  }
  // The steps that take some of the inflow: to each point after the first, and the fall to 0.
  const int inflowSteps = static_cast<int>(pointCount);
  const double peak = std::max(0.0, *std::max_element(inflows.begin(), inflows.end()));  // cfs
  const double endOutflow = kEndShareOfPeak * peak;                                      // cfs
  const double cubicFeetPerAcreFoot = CubicFeetPerAcreFoot();
  const auto stepLength = [&steps, inflowSteps](int step) {  // min
    return step <= inflowSteps ? steps.length[step] : steps.tail;
  };
  // S(O): the storage at which the structures discharge O.
  XYInterpolate::EXYInterpolate storageAtOutflow(false, false);
  std::vector<double> curveStorages(storages.begin(), storages.begin() + n);
  storageAtOutflow.SetData(outflows, curveStorages);

  // The dead storage below the lowest outlet, and the table 2 V / dt + O at a step's dt.
  double deadStorage = 0.0;  // ac-ft
  for (std::size_t k = 0; k < n; ++k) {
    if (outflows[k] == 0.0) {
      deadStorage = storages[k];
    }
  }
  std::vector<double> indication(n);  // cfs
  const auto indicate = [&](double seconds) {
    for (std::size_t k = 0; k < n; ++k) {
      indication[k] = 2.0 * storages[k] * cubicFeetPerAcreFoot / seconds + outflows[k];
    }
  };
  // The most a step's end may let out (cfs): its inflow and the water above the dead storage
  // over half the next step, read from the step's 2 S2 / dt + O2 (indicated) at the ratio of
  // its length to the next one's.
  const auto heldOutflow = [&](double inflow, double indicated, double minutes, double next) {
    const double ratio = minutes / next;
    const double dead = 2.0 * deadStorage * cubicFeetPerAcreFoot / (next * 60.0);  // cfs
    return std::max(0.0, (inflow + ratio * indicated - dead) / (1.0 + ratio));
  };
  double stepMinutes = stepLength(1);
  double stepSeconds = stepMinutes * 60.0;
  indicate(stepSeconds);
  bool started = deadStorage < m_initialStorage;
  if (storages.back() < m_initialStorage) {
    return Fail("Initial storage exceeds basin capacity!", quiet, kIconWarning);
  }
  // A positive initial storage below the first point starts from that point's outflow, held
  // to what the basin holds and receives.
  double outflow = 0.0;  // cfs
  if (m_initialStorage > 0.0) {
    outflow = m_initialStorage < storages[0]
                  ? outflows[0]
                  : ScanTable(m_initialStorage, curveStorages, outflows, 0.0);
    const double above = std::max(0.0, m_initialStorage - deadStorage);  // ac-ft
    outflow = std::min(
        outflow, std::max(0.0, inflows[0] + 2.0 * above * cubicFeetPerAcreFoot / stepSeconds));
  }

  RoutedSeries routed;
  int capacity = inflowSteps;
  routed.Resize(capacity);
  routed.time[0] = times[0];
  routed.outflow[0] = outflow;
  routed.storage[0] = m_initialStorage;
  double carried = 2.0 * m_initialStorage * cubicFeetPerAcreFoot / stepSeconds - outflow;  // cfs
  double previousInflow = steps.flow[0];
  double previousOutflow = 0.0;
  double time = times[0];
  double steepestFall = 0.0;  // cfs within one step
  bool pending = false;
  bool unstable = false;
  int markStep = 0;
  int step = 1;
  for (;; ++step) {
    if (step > kMaxRoutingSteps) {
      return Fail("Maximum number of iterations exceeded", quiet, kIconWarning);
    }
    if (step == capacity) {
      capacity += kGrowth;
      routed.Resize(capacity);
    }
    // A step of another length carries the same storage: 2 S1 / dt - O1 at its dt.
    if (const double minutes = stepLength(step); minutes != stepMinutes) {
      carried = (carried + outflow) * (stepMinutes / minutes) - outflow;
      stepMinutes = minutes;
      stepSeconds = minutes * 60.0;
      indicate(stepSeconds);
    }
    const double inflow = step <= inflowSteps ? steps.flow[step] : 0.0;
    const double inflowSum = step <= inflowSteps ? steps.flow[step - 1] + inflow : 0.0;  // I1 + I2
    const double indicated = inflowSum + carried;  // 2 S2 / dt + O2
    bool cappedFull = false;
    if (indicated > indication.back()) {
      if (m_cappedReservoir) {
        outflow = std::max(inflow, outflows.back());
        cappedFull = true;
      } else {
        outflow = outflows.back();
        m_overflowed = true;
        if (!quiet && !m_overflowWarned) {
          ZovCalcs::ShowMessageBox("Detention Basin has overflowed!", kIconWarning, 0);
        }
        m_overflowWarned = true;
      }
    } else if (indicated < 0.0) {
      outflow = 0.0;
    } else {
      outflow = std::min(ScanTable(indicated, indication, outflows, outflows[0]),
                         heldOutflow(inflow, indicated, stepMinutes, stepLength(step + 1)));
    }
    // Oscillation: the inflow falls while the outflow rises above it, twice within
    // two steps.
    if (markStep + 2 < step) {
      pending = false;
    }
    if (previousInflow > inflow && previousOutflow < outflow && inflow < outflow) {
      if (pending) {
        unstable = true;
      } else {
        pending = true;
        markStep = step;
      }
    }
    steepestFall = std::min(steepestFall, stepMinutes * ((inflow - previousInflow) / stepMinutes));
    if (outflow > 0.0) {
      started = true;
    }
    outflow = std::min(outflow, peak);
    routed.outflow[step] = outflow;
    // The trapezoidal balance over the step, S2 = S1 + dt (I1 + I2 - O1 - O2) / 2, the
    // same relation that gave the outflow, so that the storage belongs to it.
    const double balance = 0.5 * (inflowSum - routed.outflow[step - 1] - outflow);
    double storage = cappedFull
                         ? storages.back()
                         : routed.storage[step - 1] + balance * stepSeconds / cubicFeetPerAcreFoot;
    storage = std::max(storage, storageAtOutflow.At(outflow));  // ac-ft
    if (started && storage < deadStorage) {
      storage = deadStorage;
    }
    routed.storage[step] = storage;
    carried = indicated - 2.0 * outflow;
    previousInflow = inflow;
    previousOutflow = outflow;
    time += stepMinutes;
    // The whole inflow is routed; past it the routing goes on until the basin drains, or
    // until a drawdown limit ends it, which is said.
    if (step >= inflowSteps) {
      if (outflow <= endOutflow) {
        break;
      }
      if (outflow <= m_minQDrawdown || time >= m_maxTDrawdown) {
        m_routingCut = CutMessage(time, outflow <= m_minQDrawdown, times.back());
        break;
      }
    }
  }

  // Both series end at the last step routed: no point stands beyond what was routed.
  const int count = step + 1;
  routed.Resize(count);
  for (int h = 1; h < count; ++h) {
    routed.time[h] = h < inflowSteps ? times[h] : times.back() + (h - inflowSteps + 1) * steps.tail;
  }
  StoreSeries(m_xyRoutedHydrograph, routed.time, routed.outflow);
  StoreSeries(m_xyDetStorageCurve, routed.time, routed.storage);

  m_instabilityDetected = steepestFall < -kInstabilityFall && unstable;
  if (m_instabilityDetected && !quiet && !m_instabilityWarned) {
    ZovCalcs::ShowMessageBox(kInstabilityMessage, ZovCalcs::MessageBox::kOk, 0);
    m_instabilityWarned = true;
  }
  return true;
}

std::vector<std::string> EDetentionCalcs::RoutingWarnings() const {
  std::vector<std::string> warnings;
  if (m_instabilityDetected) {
    warnings.emplace_back(kInstabilityMessage);
  }
  if (!m_routingCut.empty()) {
    warnings.push_back(m_routingCut);
  }
  return warnings;
}

double EDetentionCalcs::MaximumStorage() const {
  const std::vector<double> storages = PointValues(m_xyDetStorageCurve, false);  // ac-ft
  return storages.empty() ? 0.0
                          : std::max(0.0, *std::max_element(storages.begin(), storages.end()));
}

double EDetentionCalcs::MaximumElevation() const {
  const std::vector<double>& elevations = m_storageCap.m_elevationCurve;  // ft
  const std::vector<double>& storages = m_storageCap.m_storageCurve;      // ac-ft
  const std::size_t count = std::min(elevations.size(), storages.size());
  if (count == 0) {
    return 0.0;
  }
  // The storage rises with the elevation; beyond the table's ends the end's elevation.
  const XYInterpolate::EXYInterpolate elevationAtStorage(
      std::vector<double>(storages.begin(), storages.begin() + count),
      std::vector<double>(elevations.begin(), elevations.begin() + count), false, false);
  return elevationAtStorage.At(MaximumStorage());
}

}  // namespace DetentionCalcs
