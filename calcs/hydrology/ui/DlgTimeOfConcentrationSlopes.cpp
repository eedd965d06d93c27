// The time of concentration dialog's reconciliation of the channel segment's slope with
// its source calculator's longitudinal slope.
#include "calcs/hydrology/ui/DlgInconsistentSlopesInit.h"
#include "calcs/hydrology/ui/DlgTimeOfConcentration.h"
#include "core/KorvaneProject.h"

namespace RationalDlg::TimeDlg {

using KorvaneProject::EKorvaneProject;
using TimeOfConcentration::ETimeChannelFlow;

namespace {

// The longitudinal slope (ft/ft) of a channel or curb and gutter calculator.
double LongSlopeOf(const ZovCalcs::EZovCalcs& calc) {
  if (const auto* channel = dynamic_cast<const ChannelCalcs::EChannelCalcs*>(&calc)) {
    return channel->GetLongSlope();
  }
  const auto* curb = dynamic_cast<const CurbCalcs::ECurbCalcs*>(&calc);
  return curb != nullptr ? curb->GetLongSlope() : 0.0;
}

void SetLongSlopeOf(ZovCalcs::EZovCalcs& calc, double slope) {
  if (auto* channel = dynamic_cast<ChannelCalcs::EChannelCalcs*>(&calc)) {
    channel->SetLongSlope(slope);
  } else if (auto* curb = dynamic_cast<CurbCalcs::ECurbCalcs*>(&calc)) {
    curb->SetLongSlope(slope);
  }
}

void ComputeQuietly(ZovCalcs::EZovCalcs& calc) {
  if (auto* channel = dynamic_cast<ChannelCalcs::EChannelCalcs*>(&calc)) {
    channel->Calculate(true);
  } else if (auto* curb = dynamic_cast<CurbCalcs::ECurbCalcs*>(&calc)) {
    curb->Calculate(true);
  }
}

// The slope dialogs for the calculator against the segment; the chosen fix is applied to
// the one or the other. True when a fix was applied.
bool ReconcileWith(ZovCalcs::EZovCalcs& calc, ETimeChannelFlow& segment, QWidget* parent) {
  CDlgInconsistentSlopesInit dialog(LongSlopeOf(calc), segment.m_topElevation,
                                    segment.m_bottomElevation, segment.m_length, parent);
  dialog.exec();
  const SlopeFixValues& values = dialog.Values();
  switch (dialog.Choice()) {
    case kSetCalculatorSlope:
      SetLongSlopeOf(calc, values.calculatedSlope);
      return true;
    case kSetBottomElevation:
      segment.m_bottomElevation = values.matchingBottom;
      segment.m_solution = false;
      return true;
    case kSetLength:
      segment.m_length = values.matchingLength;
      return true;
    default:
      return false;
  }
}

// The project's calculator of the segment's source type at the index; null for another.
ZovCalcs::EZovCalcs* ProjectSource(const ETimeChannelFlow& segment, int index) {
  if (segment.m_method == TimeOfConcentration::kChannelSource) {
    return EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(index, ZovCalcs::CHANNEL);
  }
  if (segment.m_method == TimeOfConcentration::kCurbSource) {
    return EKorvaneProject::GetCalc<CurbCalcs::ECurbCalcs>(index, ZovCalcs::CURB);
  }
  return nullptr;
}

// The segment's local calculator: the channel for METHOD 0, the curb for any other.
ZovCalcs::EZovCalcs& LocalSource(ETimeChannelFlow& segment) {
  if (segment.m_method == TimeOfConcentration::kChannelSource) {
    return segment.m_localChannel;
  }
  return segment.m_localCurb;
}

}  // namespace

bool CDlgTimeOfConcentration::CheckSlopes() {
  ETimeChannelFlow& segment = m_record.m_channelFlow;
  if (!segment.ChoiceOutOfList().empty()) {
    return true;  // a source kind outside its list has no calculator to compare with
  }
  if (!segment.KeptVelocityNote().empty()) {
    return true;  // the velocity kept from a source that is gone was not taken at this slope
  }
  const double calculatorSlope = segment.GetSourceSlope();  // ft/ft
  double slope = segment.m_slope;                           // ft/ft
  if (slope <= 0.0) {
    if (segment.m_topElevation <= 0.0 || segment.m_bottomElevation <= 0.0 ||
        segment.m_length <= 0.0) {
      return true;  // nothing to compare
    }
    slope = (segment.m_topElevation - segment.m_bottomElevation) / segment.m_length;
  }
  using TimeOfConcentration::kSlopeTolerance;
  if (calculatorSlope - kSlopeTolerance < slope && slope < calculatorSlope + kSlopeTolerance) {
    return true;
  }
  if (segment.m_chanCurb == TimeOfConcentration::kLocalSource) {
    ReconcileLocalSlopes();
  } else {
    // A project calculator without a real slope of its own is not asked to take one.
    if (calculatorSlope - kSlopeTolerance <= 0.0) {
      return true;
    }
    const int index = segment.GetSourceCalcIndex();
    if (!ReconcileProjectSlopes(index < 0 ? -1 : PositionAmongType(index))) {
      return false;
    }
  }
  segment.ComputeTravelTime();
  RecomputeSource();
  return true;
}

bool CDlgTimeOfConcentration::ReconcileLocalSlopes() {
  ETimeChannelFlow& segment = m_record.m_channelFlow;
  return ReconcileWith(LocalSource(segment), segment, this);
}

bool CDlgTimeOfConcentration::ReconcileProjectSlopes(const int& k) {
  ETimeChannelFlow& segment = m_record.m_channelFlow;
  const int type =
      segment.m_method == TimeOfConcentration::kCurbSource ? ZovCalcs::CURB : ZovCalcs::CHANNEL;
  if (k < 0 || k >= EKorvaneProject::GetNumCalcs()) {
    return false;
  }
  ZovCalcs::EZovCalcs* calc = ProjectSource(segment, EKorvaneProject::FindCalcOfType(k, type));
  return calc != nullptr && ReconcileWith(*calc, segment, this);
}

void CDlgTimeOfConcentration::RecomputeSource() {
  ETimeChannelFlow& segment = m_record.m_channelFlow;
  if (segment.m_chanCurb == TimeOfConcentration::kLocalSource) {
    ComputeQuietly(LocalSource(segment));
  } else if (ZovCalcs::EZovCalcs* calc = ProjectSource(segment, segment.GetSourceCalcIndex())) {
    ComputeQuietly(*calc);
  }
}

}  // namespace RationalDlg::TimeDlg
