// Keyword tables of the keyword files: each maps a block's keywords to the codes
// that its reader switches on. Entries stand in code order; where a keyword is
// tested twice the first test wins, as the file format has always had it.
#pragma once

#include <string>

namespace KeywordTables {

// The top level of the project file; any other keyword gives 26.
unsigned MapProjectKeyword(const std::string& keyword);
inline constexpr unsigned kProjectKeywordOtherCode = 26;

// The weir block WEIRCALC; any other keyword gives 9.
unsigned MapWeirKeyword(const std::string& keyword);
inline constexpr unsigned kWeirKeywordOtherCode = 9;

// The rational method block RATIONALCALC; any other keyword gives 13.
unsigned MapRationalKeyword(const std::string& keyword);
inline constexpr unsigned kRationalKeywordOtherCode = 13;

// The hydrograph blocks of the rational method; any other keyword gives 31.
unsigned MapHydrographKeyword(const std::string& keyword);
inline constexpr unsigned kHydrographKeywordOtherCode = 31;

// The rainfall intensity-duration-frequency blocks (IDF, IDFVARS, RESULTS and the interval blocks);
// any other keyword gives 43.
unsigned MapIDFKeyword(const std::string& keyword);
inline constexpr unsigned kIDFKeywordOtherCode = 43;

// The time-of-concentration blocks (sheet, shallow concentrated and channel flow segments); any
// other keyword gives 27.
unsigned MapTimeOfConcKeyword(const std::string& keyword);
inline constexpr unsigned kTimeOfConcKeywordOtherCode = 27;

// The detention basin block DETENTIONCALC; any other keyword gives 14.
unsigned MapDetentionKeyword(const std::string& keyword);
inline constexpr unsigned kDetentionKeywordOtherCode = 14;

// The rock and sediment gradation block WOLMANCOUNTCALC and its particle-count blocks; any other
// keyword gives 14.
unsigned MapWolmanCountKeyword(const std::string& keyword);
inline constexpr unsigned kWolmanCountKeywordOtherCode = 14;

// The channel block CHANNELCALC; any other keyword gives 40.
unsigned MapChannelKeyword(const std::string& keyword);
inline constexpr unsigned kChannelKeywordOtherCode = 40;

// The channel lining block LININGCALC and its four lining-type blocks; any other keyword gives 50.
unsigned MapLiningKeyword(const std::string& keyword);
inline constexpr unsigned kLiningKeywordOtherCode = 50;

// The riprap block RIPRAPCALC and its ten structure blocks; any other keyword gives 162.
unsigned MapRiprapKeyword(const std::string& keyword);
inline constexpr unsigned kRiprapKeywordOtherCode = 162;

// The filter blocks of a riprap analysis (FILTER, FILTERBASE, GRANULAR, GEOTEXTILE); any other
// keyword gives 24.
unsigned MapFilterKeyword(const std::string& keyword);
inline constexpr unsigned kFilterKeywordOtherCode = 24;

// The curb and gutter block CURBCALC; any other keyword gives 44.
unsigned MapCurbKeyword(const std::string& keyword);
inline constexpr unsigned kCurbKeywordOtherCode = 44;

// The median or ditch drop inlet block DITCHINLETCALC; any other keyword gives 27.
unsigned MapDitchInletKeyword(const std::string& keyword);
inline constexpr unsigned kDitchInletKeywordOtherCode = 27;

// The x/y series block; any other keyword gives 34.
unsigned MapXYSeriesKeyword(const std::string& keyword);
inline constexpr unsigned kXYSeriesKeywordOtherCode = 34;

// The known-geometry block of a detention basin storage relation; any other keyword gives 6.
unsigned MapKnownGeometryKeyword(const std::string& keyword);
inline constexpr unsigned kKnownGeometryKeywordOtherCode = 6;

// The outflow (discharge data) block of a detention basin; any other keyword gives 10.
unsigned MapDischargeDataKeyword(const std::string& keyword);
inline constexpr unsigned kDischargeDataKeywordOtherCode = 10;

// The storage-capacity block of a detention basin; any other keyword gives 13.
unsigned MapStorageKeyword(const std::string& keyword);
inline constexpr unsigned kStorageKeywordOtherCode = 13;

// The outflow-structure blocks of a detention basin (known discharge, weir, outlet, standpipe,
// riser); any other keyword gives 36.
unsigned MapDischargeKeyword(const std::string& keyword);
inline constexpr unsigned kDischargeKeywordOtherCode = 36;

// The culvert assessment block CULVERTASSESSMENTCALC; any other keyword gives 12.
unsigned MapCulvertAssessmentKeyword(const std::string& keyword);
inline constexpr unsigned kCulvertAssessmentKeywordOtherCode = 12;

// The ASSESSOR block of a culvert assessment; any other keyword gives 5.
unsigned MapAssessorKeyword(const std::string& keyword);
inline constexpr unsigned kAssessorKeywordOtherCode = 5;

// The SITEINFO block of a culvert assessment; any other keyword gives 9.
unsigned MapSiteInfoKeyword(const std::string& keyword);
inline constexpr unsigned kSiteInfoKeywordOtherCode = 9;

// The CULVERTINFO block of a culvert assessment; any other keyword gives 21.
unsigned MapCulvertInfoKeyword(const std::string& keyword);
inline constexpr unsigned kCulvertInfoKeywordOtherCode = 21;

// The CULVERTCONDITION block of a culvert assessment; any other keyword gives 14.
unsigned MapCulvertConditionKeyword(const std::string& keyword);
inline constexpr unsigned kCulvertConditionKeywordOtherCode = 14;

// The CULVERTPERFORMANCE block of a culvert assessment; any other keyword gives 20.
unsigned MapCulvertPerformanceKeyword(const std::string& keyword);
inline constexpr unsigned kCulvertPerformanceKeywordOtherCode = 20;

// The PHOTOS block of a culvert assessment; any other keyword gives 5.
unsigned MapPhotosKeyword(const std::string& keyword);
inline constexpr unsigned kPhotosKeywordOtherCode = 5;

// The NOTES block of a culvert assessment; any other keyword gives 2.
unsigned MapNotesKeyword(const std::string& keyword);
inline constexpr unsigned kNotesKeywordOtherCode = 2;

// The FURTHERINFO block of a culvert assessment; any other keyword gives 17.
unsigned MapFurtherInfoKeyword(const std::string& keyword);
inline constexpr unsigned kFurtherInfoKeywordOtherCode = 17;

// The digital gradation blocks (one photograph and the set of photographs); any other keyword
// gives 29.
unsigned MapDigitalGradationKeyword(const std::string& keyword);
inline constexpr unsigned kDigitalGradationKeywordOtherCode = 29;

// The bridge scour block BRIDGESCOURCALC and its five component blocks; any other keyword gives
// 106.
unsigned MapBridgeScourKeyword(const std::string& keyword);
inline constexpr unsigned kBridgeScourKeywordOtherCode = 106;

// The horizontal-grade inlet block NOSLOPEINLETCALC; any other keyword gives 9.
unsigned MapNoSlopeKeyword(const std::string& keyword);
inline constexpr unsigned kNoSlopeKeywordOtherCode = 9;

// The DATABASE block of the profile database file; any other keyword gives 5.
unsigned MapDatabaseKeyword(const std::string& keyword);
inline constexpr unsigned kDatabaseKeywordOtherCode = 5;

// The PROFILE block; any other keyword gives 6.
unsigned MapProfileKeyword(const std::string& keyword);
inline constexpr unsigned kProfileKeywordOtherCode = 6;

// The REPLACEMENTPROFILE block of a profile; any other keyword gives 7.
unsigned MapReplacementProfileKeyword(const std::string& keyword);
inline constexpr unsigned kReplacementProfileKeywordOtherCode = 7;

// The RIPRAPCLASS block of a profile; any other keyword gives 5.
unsigned MapRiprapClassKeyword(const std::string& keyword);
inline constexpr unsigned kRiprapClassKeywordOtherCode = 5;

}  // namespace KeywordTables
