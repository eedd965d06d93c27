// Every text that the riprap section prints, in the order the section prints them, so
// that a label, note or selector text is changed in one place. Labels end in ": " and are
// followed by their value; selector lists are indexed by the value they name.
#pragma once

namespace Report::RiprapTexts {

// Head of the section.
inline constexpr const char* kHeading = "\nRiprap Analysis: ";
inline constexpr const char* kInputParameters = "Input Parameters";
// By structure type; the check dams and bendway weirs have no text.
inline constexpr const char* kTypeTexts[] = {"Riprap Type: Revetment",
                                             "Riprap Type: Pier",
                                             "Riprap Type: Abutment/Guide Bank",
                                             "Riprap Type: Spur",
                                             "Riprap Type: Embankment Overtopping",
                                             "Riprap Type: Culvert Outlet Protection",
                                             "Riprap Type: Open-Bottom Culvert Outlet Protection",
                                             "Riprap Type: Wave Attack",
                                             "",
                                             ""};

// The selectors and notes among the riprap structures' inputs, which print under their
// declarations' labels.
inline constexpr const char* kShapes[] = {"Riprap Shape is Angular", "Riprap Shape is Rounded"};
inline constexpr const char* kStabilityCoeffNote =
    "This value is updated by the selected Riprap Shape";
// Revetment and spur inputs.
inline constexpr const char* kChannelTypes[] = {"The channel is a natural channel",
                                                "The channel is a trapezoidal channel"};
inline constexpr const char* kSpurVelocityNote = "Which is the Average Velocity with Spurs";
// The words that the dialog shows and the report prints in place of the radius that stands for
// a straight channel, and the dialog's note beside it.
inline constexpr const char* kStraightReachText = "none, the reach is straight";
inline constexpr const char* kStraightRadiusNote =
    "For a straight channel, type: none, the reach is straight";
inline constexpr const char* kBankAngleNote = ".966 < Bank Angle < 4.010";
// The same range in degrees, beside the angle in degrees.
inline constexpr const char* kBankAngleDegreesNote = "14 < Bank Angle < 46";
inline constexpr const char* kProtectionLocations[] = {
    "The location of the revetment protection is on a straight channel",
    "The location of the revetment protection is on the inside of a bend",
    "The location of the revetment protection is on the outside of a bend",
    "The location of the revetment protection is downstream from a concrete channel",
    "The location of the revetment protection is at the end of a dike"};

// Pier inputs.
inline constexpr const char* kPierVelocityTypes[] = {
    "The velocity is specified as average velocity at the bridge",
    "The velocity is specified as local velocity near pier"};
inline constexpr const char* kPierShapes[] = {"The piers have a round shape",
                                              "The piers have a square shape"};

// Abutment inputs.
inline constexpr const char* kAbutmentStructures[] = {"The structure is an abutment",
                                                      "The structure is a guidebank"};
inline constexpr const char* kAbutmentTypes[] = {"The water will spill through the abutment",
                                                 "The abutment will be a vertical wall"};
inline constexpr const char* kSetBackNote =
    "The set-back length is the distance from the near edge of the main channel to the toe of "
    "abutment";
inline constexpr const char* kDischargeNote =
    "Calculations will use either total or overbank discharges.";

// Embankment inputs.
inline constexpr const char* kUniformityNote = "Coefficient of Uniformity = D60/D10";

// Culvert outlet inputs.
inline constexpr const char* kTailwaterNote = "If tailwater is unknown, use 0.4D";
inline constexpr const char* kSubcritical = "flow is subcritical";
inline constexpr const char* kSupercritical = "flow is supercritical";

// Open-bottom culvert inputs.
inline constexpr const char* kDesignCurves[] = {"The design curve is a best fit for the lab data",
                                                "The design curve envelops the lab data"};

// Design wave and wave attack inputs.
inline constexpr const char* kWaveInputs = "Wave Input Parameters";
inline constexpr const char* kCalculateWave = "Calculate Wave Parameters";
inline constexpr const char* kWaveSourceNote =
    "See USACE Coastal Engineering Manual for more information on wind speed, fetch length, and "
    "still water depth.";
inline constexpr const char* kWaveResults = "Wave Result Parameters";
inline constexpr const char* kWaveResultsMissing =
    "Wave Results will be shown when all the input is entered";
inline constexpr const char* kHeight10Note = "10% Wave Height = 1.27 * Significant Wave Height";
inline constexpr const char* kHeight5Note = "5% Wave Height = 1.38 * Significant Wave Height";
inline constexpr const char* kHeight1Note = "1% Wave Height = 1.67 * Significant Wave Height";
inline constexpr const char* kSignificantHeightNote =
    "This is the lesser of the calculated value or 0.8 * still water depth";
inline constexpr const char* kWaveAttackInputs = "Wave Attack Input Parameters";
inline constexpr const char* kCoastalGravityNote =
    "A lot of riprap used in coastal areas have specific gravity values less than 2.65, "
    "designers should not assume specific gravity equal to 2.65";
inline constexpr const char* kWaterSpecificGravityNote = "Fresh water = 1.0, sea water = 1.03";
inline constexpr const char* kHudsonSelected = "Hudson Method is Selected";
inline constexpr const char* kPilarczykSelected = "Pilarczyk Method is Selected";
inline constexpr const char* kDesignWaveHeightNote = "Minimum value is the Ten Percent Wave";

// Results, with their notes (the results declared in calcs/protection print their
// declarations' labels).
inline constexpr const char* kResultParameters = "Result Parameters";
inline constexpr const char* kDesignVelocityNote =
    "Design velocity never less than average channel velocity";
inline constexpr const char* kSideSlopeVelocityNote =
    "Local velocity never less than average channel velocity";
inline constexpr const char* kBreakerNote =
    "0-0.5: Spilling wave, 0.5-2.5: Plunging wave, 2.5-3.5: Collapsing Wave, >3.5: Surging wave";

// Embankment results.
inline constexpr const char* kOvertopDepthNote =
    "Depth determined from broad-crested weir equation";
inline constexpr const char* kApronGravityNote =
    "The sizing equation assumes a rock s.g.=2.65.  If s.g. is not 2.65, rock size (D50) should "
    "be adjusted inversely using the actual s.g";
inline constexpr const char* kThickness2D50 = "Thickness required for Flow: 2*d50";
inline constexpr const char* kThickness4D50 = "Thickness required for Flow: 4*d50";
inline constexpr const char* kIterations = "Number of Iterations: ";

// Riprap class.
inline constexpr const char* kRiprapClass = "Riprap Class";
inline constexpr const char* kAngularNote = "Riprap shape should be angular";

// Layout recommendations: the heading and the notes among the declared lines.
inline constexpr const char* kLayout = "Layout Recommendations";
inline constexpr const char* kAbutmentFigureNote = "See HEC 23, Figure 14.7";
inline constexpr const char* kPierDepthNote =
    "Design thickness of riprap below streambed is greatest of Contraction Scour Depth (includes "
    "Long-Term Degradation, if applicable), Bed Form Depth, or 3x Design D50";
inline constexpr const char* kPierFigureNote = "See HEC 23, Figure 11.15";
inline constexpr const char* kWingwallNote =
    "See HEC 23, Figure 18.9 for the following riprap near wingwall dimensions";
inline constexpr const char* kFootingFigureNote = "See HEC 23, Figure 18.10";
inline constexpr const char* kTopWidthNote = "See HEC 23, Figure 18.10 (greater of 5' or 3*D50)";
inline constexpr const char* kRunupNote = "Lesser of computed or 1.76*Hs";

// Filter design.
inline constexpr const char* kRiprapFilter = "Riprap Filter";
inline constexpr const char* kFilterOrderNote =
    "Filter Listed in order from top of riprap down through the layers to the native soil.";
inline constexpr const char* kRiprapLayerInputs = "Riprap Layer Parameters";
inline constexpr const char* kRiprapLayer = "Riprap Layer: ";
inline constexpr const char* kNextFinerLayer = "Next Finer Layer: ";
inline constexpr const char* kGradationData = "Gradation Curve Data";
inline constexpr const char* kForRiprap = " For Riprap";
inline constexpr const char* kForLayer = " for ";
inline constexpr const char* kForSoil = " For Soil";
inline constexpr const char* kGrainSizeTitle = "Grain Size ";
inline constexpr const char* kPercentFinerTitle = "Percent Finer by weight (%)";
inline constexpr const char* kUniformityCoeff = "Coefficient of Uniformity: ";
inline constexpr const char* kD10 = "D10: ";
inline constexpr const char* kD30 = "D30: ";
inline constexpr const char* kD50 = "D50: ";
inline constexpr const char* kD60 = "D60: ";
inline constexpr const char* kD90 = "D90: ";
inline constexpr const char* kThicknessNoteUS =
    "Thickness of granular filters should be no less than 4\" and no greater than 8\"";
inline constexpr const char* kThicknessNoteSI =
    "Thickness of granular filters should be no less than 100mm and no greater than 200mm";
inline constexpr const char* kMaxD50 = "Maximum D50: ";
inline constexpr const char* kMaxA50 = "Maximum A50: ";
inline constexpr const char* kD50Suitable = "Filter D50 is suitable";
inline constexpr const char* kD50NotSuitable = "Filter D50 is NOT suitable";
inline constexpr const char* kGeotextileInputs = "Geotextile Filter Input Parameters";
inline constexpr const char* kGeotextile = "Geotextile Filter: ";
inline constexpr const char* kConductivity = "Hydraulic Conductivity: ";
inline constexpr const char* kOpeningSize = "Opening Size: ";
inline constexpr const char* kFlowTypes[] = {"The Flow Type is Open Channel",
                                             "The Flow Type is Wave Attack"};
inline constexpr const char* kGeotextileResults = "Geotextile Filter Results";
inline constexpr const char* kMaxO95 = "Maximum O95: ";
inline constexpr const char* kMinO95 = "Minimum O95: ";
inline constexpr const char* kOpeningSuitable = "Filter opening size is suitable";
inline constexpr const char* kOpeningNotSuitable = "Filter opening size is NOT suitable";
inline constexpr const char* kConductivityRatio = "Conductivity Ratio: ";
inline constexpr const char* kConductivitySuitable = "Filter Conductivity is suitable";
inline constexpr const char* kConductivityNotSuitable = "Filter Conductivity is NOT suitable";
inline constexpr const char* kGranularInputs = "Granular Filter Input Parameters";
inline constexpr const char* kGranular = "Granular Filter: ";
inline constexpr const char* kGranularResults = "Granular Filter Result Parameters";
inline constexpr const char* kSoilInputs = "Soil Layer Input Parameters";
inline constexpr const char* kSoilLayer = "Soil Layer: ";
inline constexpr const char* kPIDefined = "Plasticity Index Defined";
inline constexpr const char* kPlasticityIndex = "Plasticity Index: ";
inline constexpr const char* kPINotDefined = "Plasticity Index not Defined";
inline constexpr const char* kShearStrength = "Undrained Shear Strength: ";
inline constexpr const char* kShearStrengthNote =
    "Only required to determine a geotextile filter's suitability";
inline constexpr const char* kSoilResults = "Soil Layer Result Parameters";

// Channel and weir.
// The channel values a structure took, under the dialog's captions.
inline constexpr const char* kChannelParameters = "Channel Parameters";
// The channel and the embankment's weir as the dialog lists them: the choice, and what the
// source gives or that it gives nothing yet.
inline constexpr const char* kSelectChannel = "Select Channel: ";
inline constexpr const char* kNoChannelGeometry = "Insufficient Information for Channel Calculator";
inline constexpr const char* kWeirParameters = "Weir Parameters";
inline constexpr const char* kSelectWeir = "Select Weir: ";
inline constexpr const char* kNoWeirGeometry = "Insufficient Information for Weir Calculator";
inline constexpr const char* kNoChannel = "No channel used in calculations";
inline constexpr const char* kOwnChannel = "Report for channel";
inline constexpr const char* kSelectedChannel = "Name of Selected Channel: ";
inline constexpr const char* kOwnWeir = "Report for weir";
inline constexpr const char* kWeirAtDischarge =
    "Weir computed at the embankment's total discharge: ";
inline constexpr const char* kSelectedWeir = "Name of Selected Weir: ";

// Check dams or a drop into a stilling basin, with the captions of the riprap dialog (their
// inputs and results print their declarations' labels), and the notes beside their results.
inline constexpr const char* kCheckDamsTypes[] = {"Structure Type: Check Dam (Unsubmerged)",
                                                  "Structure Type: Stilling Basin"};
inline constexpr const char* kOverfallScourNote =
    "measured from the streambed downstream of the drop";
inline constexpr const char* kHeadDropNote =
    "measured from the upstream to the downstream energy grade line";

// Bendway weirs or spurs, with the captions of the riprap dialog (their inputs and results
// print their declarations' labels), and the notes beside their results.
inline constexpr const char* kBendwayTypes[] = {"Structure Type: Bendway Weir",
                                                "Structure Type: Bendway Spur"};
inline constexpr const char* kMinKeyLengthNote =
    "These formulas compute minimum LK which should be extended in critical locations";
inline constexpr const char* kNoseSpacingNote = "Base Spacing on Site Conditions";

}  // namespace Report::RiprapTexts
