// The bridge scour section: the analysis's name and notes, then the inputs and results
// of the one scour component it has selected (abutment, contraction, long-term
// degradation, pier or special conditions). The component parts decide what to print
// with the outcomes the dialog's pages use, so page and report never disagree.
#pragma once

#include "calcs/scour/BridgeScourCalc.h"

namespace Report {

class EReportGenerator;

// Recomputes a copy of the analysis without showing a message and prints what the copy
// then holds; the analysis itself is left as it was.
void WriteBridgeScourReport(EReportGenerator& report, const BridgeScour::EBridgeScourCalc& scour);

// The component parts. Each recomputes the analysis it is given (the section's copy)
// before it prints.
void WriteAbutmentScourSection(EReportGenerator& report, BridgeScour::EBridgeScourCalc& scour);
void WriteContractionScourSection(EReportGenerator& report, BridgeScour::EBridgeScourCalc& scour);
void WriteLongTermScourSection(EReportGenerator& report, BridgeScour::EBridgeScourCalc& scour);
void WritePierScourSection(EReportGenerator& report, BridgeScour::EBridgeScourCalc& scour);
void WriteSpecialScourSection(EReportGenerator& report, BridgeScour::EBridgeScourCalc& scour);

// Files the section under the bridge scour kind in the report's section table.
void RegisterBridgeScourReportSection();

}  // namespace Report
