// The detention basin analysis: a basin's elevation-storage relation, its outflow
// structures with their composite elevation-discharge curve, an inflow hydrograph and an
// initial storage. Computing it routes the inflow through the basin by the
// storage-indication method into a routed hydrograph and the storage over time.
// Times in min, discharges in cfs, storages in ac-ft, elevations in ft.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "calcs/hydrology/DischargeData.h"
#include "calcs/hydrology/StorageCapCalcs.h"
#include "core/CardTable.h"
#include "core/CopyableCalc.h"
#include "core/XYSeries.h"

namespace DetentionCalcs {

// MAXTDRAWDOWN when none is given (min): the drawdown time limit's range ends there.
inline constexpr double kNoMaxDrawdownTime = 9.99e7;

// What the routing says of an outflow that swings above the falling inflow.
inline constexpr const char* kInstabilityMessage =
    "Instability was detected.  Try entering more timesteps into the input hydrograph.";

// What a failed routing says, where the routed hydrograph or the storage curve was asked for.
inline constexpr const char* kRouteFailureMessage =
    "There was an error in routing your hydrograph.";
inline constexpr const char* kStorageCurveFailureMessage = "There was an error in routing.";
// What a basin that has no inflow hydrograph to route says.
inline constexpr const char* kNoInflowMessage =
    "No inflow hydrograph is given: define one with \"Define Inflow Hydrograph...\" to route the "
    "basin.";

class EDetentionCalcs : public ZovCalcs::ECopyableCalc<EDetentionCalcs> {
 public:
  EDetentionCalcs();
  // Copies every member, flags and latches included.
  EDetentionCalcs(const EDetentionCalcs& other) = default;
  // Copies the inputs, the results and the GUID; the target keeps its routing flags and
  // warning latches.
  EDetentionCalcs& operator=(const EDetentionCalcs& other);

  void SetDefaults();

  // RouteHydrograph with messages allowed, which then says RoutingCut too: the dialog, which
  // shows the cut beside its results, routes with RouteHydrograph.
  bool Compute() override;
  // Routes the inflow through the basin. False, with both output series at two points
  // of zero and both result flags clear, when the basin refuses (Refusal), the inflow or
  // the discharge curve is not defined, a time of the inflow does not rise above the one
  // before it (named), the initial storage exceeds the basin, or the routing does not end;
  // quiet suppresses every message. The routing steps from each inflow point to the next, each
  // step at its own length, then on at the inflow's largest step; an outflow is held to the
  // water the basin holds and receives.
  virtual bool RouteHydrograph(bool quiet);
  // The message that refuses to route: a choice read outside its list (the storage
  // type's), a structure that allows no discharge (a code outside its list, a value outside
  // its range or one missing), else a stored volume that falls as the elevation rises;
  // empty when none does.
  std::string Refusal() const;
  // Why the last RouteHydrograph failed, in the words its message gives (shown unless
  // quiet); empty after a routing that succeeded or one that failed without a message of its
  // own (no discharge curve).
  const std::string& RouteFailure() const { return m_routeFailure; }
  // The warnings of the last routing that the dialog shows and the report prints with the
  // routed hydrograph: the instability, and a drawdown limit that ended the routing before the
  // basin drained (RoutingCut).
  std::vector<std::string> RoutingWarnings() const;
  // Where a drawdown limit ended the last routing before the basin drained: the time, the
  // limit and that the results end there; empty for a routing that ran until the outflow
  // fell to its end (0.0005 of the peak inflow).
  const std::string& RoutingCut() const { return m_routingCut; }
  // The highest storage of the routing (ac-ft): the largest point of the storage curve, not
  // below 0.
  double MaximumStorage() const;
  // The elevation (ft) at which the basin holds MaximumStorage, on its elevation-storage
  // relation; the relation's top elevation where the storage rose above it (an overflow).
  double MaximumElevation() const;

  // The base elevation (ft) of the storage relation: a known geometry's own, which the
  // structures follow down as up; a table's lowest elevation, raised to the highest structure
  // base unless skipStructures. Stored in the geometry and in every structure.
  double UpdateBaseElevation(bool skipStructures);
  // Puts the storage curve's elevations into the outflow structures' elevation series
  // and the composite curve; always true.
  bool SyncDischargeElevations();

  bool WriteToFile(std::FILE* out) const override;
  // Reads from just after "DETENTIONCALC" up to ENDDETENTIONCALC, converting storage
  // series stored in metric units; false at the end of the file.
  bool ReadFromFile(std::FILE* in) override;

  bool m_cappedReservoir = false;
  std::string m_outletName;
  // Past the inflow, the routing ends once the outflow is at or below m_minQDrawdown, or
  // the time reaches m_maxTDrawdown; the whole inflow is routed whatever they are.
  double m_minQDrawdown = 0.0;                 // cfs
  double m_maxTDrawdown = kNoMaxDrawdownTime;  // min
  bool m_instabilityDetected = false;
  bool m_overflowed = false;
  bool m_instabilityWarned = false;
  bool m_overflowWarned = false;
  StorageCapCalcs::EStorageCapCalcs m_storageCap;
  DischargeCalcs::EDischargeData m_discharge;
  XYSeries::EXYSeries m_xyHydrograph;        // time (min), inflow (cfs)
  XYSeries::EXYSeries m_xyRoutedHydrograph;  // time (min), outflow (cfs)
  XYSeries::EXYSeries m_xyDetStorageCurve;   // time (min), storage (ac-ft)
  double m_initialStorage = 0.0;             // ac-ft

 private:
  std::string m_routeFailure;
  std::string m_routingCut;
  static const KeywordCards::CardTable<EDetentionCalcs>& Cards();
  bool Route(bool quiet);
  // What RoutingCut says of a routing that a drawdown limit (the flow limit when byFlow)
  // ended at the time (min), past the inflow that ends at inflowEnd (min).
  std::string CutMessage(double time, bool byFlow, double inflowEnd) const;
  // Records why the routing fails and shows it unless quiet; false.
  bool Fail(const std::string& why, bool quiet, unsigned type);
  void ClearRoutingResults();
  // Converts a storage series marked as metric: x from "m" to "ft", y to yUnit.
  void ConvertMetricSeries(XYSeries::EXYSeries& series, const char* metricY, const char* yUnit);
};

}  // namespace DetentionCalcs
