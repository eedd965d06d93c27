#include "core/KeywordTables.h"

#include "core/TextHelpers.h"

#include <iterator>

namespace KeywordTables {
namespace {

struct KeywordCode {
  const char* keyword;
  unsigned code;
};

template <std::size_t N>
unsigned Lookup(const std::string& keyword, const KeywordCode (&table)[N], unsigned otherCode) {
  for (const KeywordCode& entry : table) {
    if (TextHelpers::EqualsNoCase(keyword, entry.keyword)) {
      return entry.code;
    }
  }
  return otherCode;
}

const KeywordCode kProjectKeyword[] = {
    {"KORVANEPROJECT", 0},
    {"UNITS", 1},
    {"NUMCALCS", 2},
    {"TITLE", 3},
    {"DESIGNER", 4},
    {"NOTES", 5},
    {"DATE", 6},
    {"NAME", 7},
    {"ENDOFFILE", 8},
    {"WEIRCALC", 9},
    {"CURBCALC", 10},
    {"DITCHINLETCALC", 11},
    {"CHANNELCALC", 12},
    {"LININGCALC", 13},
    {"RATIONALCALC", 14},
    {"DETENTIONCALC", 15},
    {"RIPRAPCALC", 16},
    {"WOLMANCOUNTCALC", 17},
    {"CULVERTASSESSMENTCALC", 18},
    {"BRIDGESCOURCALC", 20},
    {"NOSLOPEINLETCALC", 21},
    {"DATABASE", 22},
    {"PROFILE", 23},
    {"XYSERIES", 24},
    {"PROJECTXYSERIES", 25},
    {"SERIESNAME", 25},
};

const KeywordCode kWeirKeyword[] = {
    {"WEIRNAME", 0}, {"WEIRNOTES", 1}, {"COEFFICIENT", 2}, {"WEIRLENGTH", 3},  {"WEIRTYPE", 4},
    {"WEIRFLOW", 5}, {"WEIRHEAD", 6},  {"WEIRGUID", 7},    {"ENDWEIRCALC", 8},
};

const KeywordCode kRationalKeyword[] = {
    {"RATNAME", 0},       {"RATNOTES", 1},
    {"CONSTANT", 2},      {"INTENSITY", 3},
    {"FLOW", 4},          {"AREA", 5},
    {"ST_AREA", 5},       {"TIMEOFCONC", 6},
    {"IDF", 7},           {"RATIONALHYDROGRAPH", 8},
    {"USEIDFCALC", 9},    {"USEGLOBALIDFCALC", 10},
    {"RATIONALGUID", 11}, {"ENDRATIONALCALC", 12},
};

const KeywordCode kHydrographKeyword[] = {
    {"HYDNAME", 0},
    {"RECESSLIMB", 1},
    {"STORMDURAT", 2},
    {"TIMEOFCONC", 3},
    {"FLOW", 4},
    {"HYDROTYPE", 5},
    {"MINFLOW", 6},
    {"MAXFLOW", 7},
    {"MINTIME", 8},
    {"MAXTIME", 9},
    {"DELTATIME", 10},
    {"NUMORD", 11},
    {"LEVEL", 12},
    {"NUMORDS", 13},
    {"NUMRATIO", 14},
    {"INTENSITY", 15},
    {"HYDRODATA", 16},
    {"HYDROI", 17},
    {"HYDROJ", 18},
    {"FLOWORDS", 19},
    {"TIMEORDS", 20},
    {"XY", 21},
    {"RATIONALHYDROGRAPH", 22},
    {"RATIONALHYDRO", 23},
    {"HYDROGRAPH", 24},
    {"HYDROSET", 25},
    {"ENDRATIONALHYDROGRAPH", 26},
    {"ENDRATIONALHYDRO", 27},
    {"ENDHYDROGRAPH", 28},
    {"ENDHYDROSET", 29},
};

const KeywordCode kIDFKeyword[] = {
    {"NOAAPRECIP", 0},
    {"TOCENTERED", 1},
    {"CINTERVAL", 2},
    {"RAINFALLI", 3},
    {"STATE", 5},
    {"REGION", 6},
    {"Y2EQ", 7},
    {"Y100EQ", 8},
    {"CTYPE", 9},
    {"VAR1", 10},
    {"VAR2", 11},
    {"VAR3", 12},
    {"VAR4", 13},
    {"VAR5", 14},
    {"VAR6", 15},
    {"VAR7", 16},
    {"YEAR2", 17},
    {"YEAR5", 18},
    {"YEAR10", 19},
    {"YEAR25", 20},
    {"YEAR50", 21},
    {"YEAR100", 22},
    {"TIMECONC", 23},
    {"TIMECONCMIN", 24},
    {"TIMECONCMINENABLE", 25},
    {"TIMESPECIDF", 26},
    {"COMPUTED", 27},
    {"MIN5", 28},
    {"MIN10", 29},
    {"MIN15", 30},
    {"MIN30", 31},
    {"MIN60", 32},
    {"A", 33},
    {"B", 34},
    {"M", 35},
    {"RESULTS", 36},
    {"IDFVARS", 37},
    {"TIME", 38},
    {"ENDINTERVAL", 39},
    {"ENDRESULTS", 40},
    {"ENDIDFVARS", 41},
    {"ENDIDF", 42},
};

const KeywordCode kTimeOfConcKeyword[] = {
    {"TOPELEVATION", 0},
    {"BOTTOMELEVATION", 1},
    {"LENGTH", 2},
    {"K", 3},
    {"MANNINGS", 4},
    {"SLOPE", 5},
    {"P2", 6},
    {"TIMEOFCONC", 7},
    {"VELOCITY", 8},
    {"HYDRADIUS", 9},
    {"METHOD", 10},
    {"CHANCURB", 11},
    {"SOLUTION", 12},
    {"CHANNELCALC", 13},
    {"CURBCALC", 14},
    {"TOTALTIME", 15},
    {"TIMESHEETFLOW", 16},
    {"TIMESHALLOW", 17},
    {"TIMECHANNEL", 18},
    {"ENABLE_SHEET_FLOW", 19},
    {"ENABLE_SHALLOW_CONCENTRATED_FLOW", 20},
    {"ENABLE_CHANNEL_FLOW", 21},
    {"ENDTIME", 22},
    {"ENDTIMECHANNEL", 23},
    {"ENDTIMESHALLOW", 24},
    {"ENDTIMESHEETFLOW", 25},
    {"SOURCEGUID", 26},
};

const KeywordCode kDetentionKeyword[] = {
    {"DETNAME", 0},
    {"DETNOTES", 1},
    {"CAPPEDRESERVOIR", 2},
    {"STORAGECAPACITY", 3},
    {"DISCHARGE", 4},
    {"XYHYDROGRAPH", 5},
    {"XYROUTEDHYDROGRAPH", 6},
    {"XYDETSTORAGECURVE", 7},
    {"INITIALSTORAGE", 8},
    {"DETENTIONGUID", 9},
    {"MINQDRAWDOWN", 10},
    {"MAXTDRAWDOWN", 11},
    {"VQMOUTLETNAME", 12},
    {"ENDDETENTIONCALC", 13},
};

const KeywordCode kWolmanCountKeyword[] = {
    {"GRADATIONTYPE", 0}, {"COUNTTYPE", 1},    {"PARTICLES", 2},
    {"WOLMANNAME", 3},    {"NAME", 3},         {"GRADATIONNAME", 4},
    {"RIPRAPINDEX", 5},   {"PARTICLESIZE", 6}, {"RIPRAPUPPER", 7},
    {"RIPRAPLOWER", 8},   {"TRANSECTS", 9},    {"ENDPARTICLECOUNT", 10},
    {"IMAGECOUNTS", 11},  {"IMAGEGUID", 12},   {"ENDWOLMANCOUNTCALC", 13},
    {"WOLMANNOTES", 15},
};

const KeywordCode kChannelKeyword[] = {
    {"CHANNELNAME", 0},
    {"CHANNELNOTES", 1},
    {"CHANNELTYPE", 2},
    {"ZSCALE", 3},
    {"LINING", 4},
    {"CALCTYPE", 5},
    {"UNKNOWN", 6},
    {"FLOW", 7},
    {"SIDESLOPE1", 8},
    {"SIDESLOPE2", 9},
    {"WIDTH", 10},
    {"DEPTH", 11},
    {"LONGSLOPE", 12},
    {"MANNINGS", 13},
    {"PIPEDIAMETER", 14},
    {"HYDRADIUS", 15},
    {"PERMSHEARSTRESS", 16},
    {"CALCSHEARSTRESS", 17},
    {"CALCMAXSHEARSTRESS", 17},
    {"CALCAVGSHEARSTRESS", 18},
    {"AREAOFFLOW", 19},
    {"AVEVELOCITY", 20},
    {"WETTEDPERIMETER", 21},
    {"TOPWIDTH", 22},
    {"FROUDE", 23},
    {"CRITICALDEPTH", 24},
    {"CRITICALTOPWIDTH", 25},
    {"CRITICALVELOCITY", 26},
    {"CRITICALSLOPE", 27},
    {"STABILITYFACTOR", 28},
    {"USELINING", 29},
    {"OVERRIDE", 30},
    {"SPAN", 31},
    {"RISE", 32},
    {"CROSSSECTIONREADONLY", 33},
    {"CROSSECTIONDATA", 34},
    {"STATION", 35},
    {"STATIONELEV", 36},
    {"STATIONMANNINGS", 37},
    {"CHANNELGUID", 38},
    {"ENDCHANNELCALC", 39},
};

const KeywordCode kLiningKeyword[] = {
    {"LININGNAME", 0},
    {"LININGNOTES", 1},
    {"LININGTYPE", 2},
    {"SELMETHOD", 3},
    {"SELCHANNEL", 4},
    {"SAFETYFACTOR", 5},
    {"GAMMAWATER", 6},
    {"MANNINGSN", 7},
    {"GEOMCALC", 8},
    {"CURVATURERAD", 9},
    {"CHANNELCALC", 10},
    {"ENDBASECLASS", 11},
    {"D50", 12},
    {"GAMMASOIL", 13},
    {"D75", 14},
    {"PLASTICITY", 15},
    {"POROSITY", 16},
    {"C1", 17},
    {"C2", 18},
    {"C3", 19},
    {"C4", 20},
    {"C5", 21},
    {"C6", 22},
    {"COHESIVE", 23},
    {"SOILCLASS", 24},
    {"RIPRAPLINING", 25},
    {"SHAPEFACTOR", 26},
    {"ENDRIPRAPLINING", 27},
    {"VEGLINING", 28},
    {"HEIGHT", 29},
    {"CN", 30},
    {"CF", 31},
    {"CONDITION", 32},
    {"GROWTHFORM", 33},
    {"ENDVEGLINING", 34},
    {"RECPLINING", 35},
    {"SHEARRECP", 36},
    {"SHEARMID", 37},
    {"MANNINGLOW", 38},
    {"MANNINGMID", 39},
    {"MANNINGUP", 40},
    {"MANNINGRANGE", 41},
    {"ENDRECPLINING", 42},
    {"GABIONLINING", 43},
    {"MATTRESST", 44},
    {"ENDGABIONLINING", 45},
    {"LININGGUID", 46},
    {"ENDLININGCALC", 47},
    {"RECPTYPE", 48},
    {"SELCHANNELGUID", 49},
};

const KeywordCode kRiprapKeyword[] = {
    {"RIPRAPNAME", 0},
    {"RIPRAPNOTES", 1},
    {"STRUCTURETYPE", 2},
    {"SELMETHOD", 3},
    {"SELCHANNEL", 4},
    {"SELWEIR", 5},
    {"CHANNELCALC", 6},
    {"WEIRCALC", 7},
    {"RIPRAPSAFETYFACTOR", 8},
    {"RIPRAPGAMMAWATER", 9},
    {"RIPRAPGAMMARIPRAP", 10},
    {"RIPRAPSGRIPRAP", 11},
    {"RIPRAPBLANKETTHICK", 12},
    {"RIPRAPVELOCITYDES", 13},
    {"RIPRAPD50", 14},
    {"RIPRAPD100", 15},
    {"RIPRAPMEDIAN", 16},
    {"RIPRAPMINTHICK", 17},
    {"RIPRAPSTABILITYTYPE", 18},
    {"RIPRAPSTABILITYCOEF", 19},
    {"GEOMCALC", 20},
    {"TRAPORTRI", 21},
    {"RIPRAPLCASS", 22},
    {"ENDBASECLASS", 23},
    {"LOCALDEPTH", 24},
    {"CURVERADIUS", 25},
    {"CHANVELOCITY", 26},
    {"BANKANGLE", 27},
    {"SURFACEWIDTH", 28},
    {"RIPRAPTOTALDISCHARGE", 29},
    {"REVETMENT", 30},
    {"CHANNELTYPE", 31},
    {"PROTECTIONLOCATION", 32},
    {"ENDREVETMENT", 33},
    {"PIER", 34},
    {"VELOCITYTYPE", 35},
    {"PIERSHAPE", 36},
    {"RIPRAPAVEVELOCITY", 37},
    {"RIPRAPLOCALVELOCITY", 38},
    {"VELOCITYADJUST", 39},
    {"SCOURDEPTH", 40},
    {"PIERWIDTH", 41},
    {"MINRIPRAPEXTENT", 42},
    {"BEDFORMDEPTH", 43},
    {"ENDPIER", 44},
    {"ABUT", 45},
    {"ABUTSTRUCTURE", 46},
    {"ABUTTYPE", 47},
    {"SETBACKLENGTH", 48},
    {"AVEFLOWDEPTH", 49},
    {"ABUTTOEDEPTH", 50},
    {"OVERBANKDISCHARGE", 51},
    {"BRIDGEAREA", 52},
    {"OVERBANKAREA", 53},
    {"RIPRAPMAXVELOCITY", 54},
    {"ENDABUT", 55},
    {"SPUR", 56},
    {"SPURDEPTH", 57},
    {"VELOCITYC", 58},
    {"ENDSPUR", 59},
    {"EMBANK", 60},
    {"EMBANKMENTSLOPE", 61},
    {"OVERTOPLENGTH", 62},
    {"WEIRC", 63},
    {"SIZINGEQC", 64},
    {"MANNINGSTRICKLER", 65},
    {"UNIFORMITYC", 66},
    {"RIPRAPPOROSITY", 67},
    {"RIPRAPANGLEREPOSE", 68},
    {"WEIRGEOMCALC", 69},
    {"ENDEMBANK", 70},
    {"CULVERTAPRON", 71},
    {"FLOW", 72},
    {"DIAMETER", 73},
    {"TW", 74},
    {"CULVERTDEPTH", 75},
    {"SUPERCRITICAL", 76},
    {"ENDCULVERTAPRON", 77},
    {"CULVERTBOTTOMLESS", 78},
    {"SIZINGCOEFFICIENT", 79},
    {"VELOCITY", 80},
    {"FLOWDEPTH", 81},
    {"SIZINGTYPE", 82},
    {"INVERTELEVATION", 83},
    {"SCOURPLUSDEGRADATION", 84},
    {"ENDCULVERTBOTTOMLESS", 85},
    {"WAVE", 86},
    {"WINDSPEED", 87},
    {"FETCHLENGTH", 88},
    {"STILLWATERDEPTH", 89},
    {"WINDVELOCITYCOEF", 90},
    {"CALCWAVE", 91},
    {"WAVEHSIGNIFICANT", 92},
    {"WAVEPERIOD", 93},
    {"ENDWAVE", 94},
    {"WAVEATTACK", 95},
    {"ARMORROUGHNESS", 96},
    {"ANGLEOFSLOPE", 97},
    {"FREEBOARD", 98},
    {"METHODTYPE", 99},
    {"WAVEHEIGHT", 100},
    {"EMPIRICALRIPRAPCOEFF", 101},
    {"SGOFWATER", 102},
    {"WAVELENGTH", 103},
    {"PILARCZYKCOEFF", 104},
    {"UNITWEIGHTOFWATER", 105},
    {"ARMORSIZEORTHICKNESS", 106},
    {"STABILITYUPGRADE", 107},
    {"STABILITYFACTOR", 108},
    {"EXPONENT", 109},
    {"ENDWAVEATTACK", 110},
    {"BENDWAY", 111},
    {"SELTYPE", 112},
    {"ENDBENDWAY", 113},
    {"WATERDEPTHHIGH", 114},
    {"WATERDEPTHNORMAL", 115},
    {"WATERDEPTHLOW", 116},
    {"HIGHWATERMAXDESIGN", 117},
    {"WIDTHMEAN", 118},
    {"RADIUSCURVATURE", 119},
    {"BANKHEIGHT", 120},
    {"ANGLEOFPROJECTION", 121},
    {"TRANSVERSESLOPE", 122},
    {"TRANSITIONSLOPE", 123},
    {"LENGTH", 124},
    {"D100", 125},
    {"BENDWAYWEIR", 126},
    {"ENDBENDWAYWEIR", 127},
    {"WIDTH", 128},
    {"EXPANSION", 129},
    {"ORIENTATION", 130},
    {"PERMEABILITY", 131},
    {"SBANKHEIGHT", 132},
    {"TOPWIDTH", 133},
    {"SPACING", 134},
    {"SPURS", 135},
    {"ENDSPURS", 136},
    {"CHECKDAMSDROP", 137},
    {"SELTYPE", 138},
    {"ENDCHECKDAMSDROP", 139},
    {"CHECKDAMS", 140},
    {"DISCHARGE", 141},
    {"WIDTH", 142},
    {"CONSTANT", 143},
    {"YUP", 144},
    {"YDOWN", 145},
    {"VUP", 146},
    {"VDOWN", 147},
    {"ZUP", 148},
    {"ZDOWN", 149},
    {"ENDCHECKDAMS", 150},
    {"CHECKDROP", 151},
    {"DEPTHUP", 152},
    {"DEPTHDOWN", 153},
    {"VUP", 154},
    {"TOTALDROP", 155},
    {"ENDCHECKDROP", 156},
    {"FILTER", 157},
    {"RIPRAPGUID", 158},
    {"ENDRIPRAPCALC", 159},
    {"SELCHANNELGUID", 160},
    {"SELWEIRGUID", 161},
};

const KeywordCode kFilterKeyword[] = {
    {"FILTERBASE", 0},  {"GRADATIONCURVE", 1}, {"NAME", 2},      {"HYDCONDUCT", 3},
    {"PI", 4},          {"SHEARSTRENGTH", 5},  {"FINESOIL", 6},  {"FILTERSUIT", 7},
    {"PERMSUIT", 8},    {"DEFINEPI", 9},       {"INDEX", 10},    {"ENDFILTERBASE", 11},
    {"GEOTEXTILE", 12}, {"OPENINGSIZE", 13},   {"FLOWTYPE", 14}, {"ENDGEOTEXTILE", 15},
    {"GRANULAR", 16},   {"MAXA50", 17},        {"MAXD50", 18},   {"ENDGRANULAR", 19},
    {"FILTER", 20},     {"SOIL", 21},          {"RIPRAP", 22},   {"ENDFILTER", 23},
};

const KeywordCode kCurbKeyword[] = {
    {"CURBNAME", 0},
    {"CURBNOTES", 1},
    {"LOCATION", 2},
    {"INLETLENGTH", 3},
    {"UNKNOWN", 4},
    {"GRATEWIDTH", 5},
    {"GRATELENGTH", 6},
    {"GUTTERDEPRESSION", 7},
    {"LOCALDEPRESSION", 8},
    {"EFFICIENCY", 9},
    {"LONGSLOPE", 10},
    {"GUTTERSLOPE", 11},
    {"GUTTERWIDTH", 12},
    {"PAVEMENTSLOPE", 13},
    {"WIDTHOFSPREAD", 14},
    {"AREAOFFLOW", 15},
    {"VELOCITY", 16},
    {"INTERCEPTEDFLOW", 17},
    {"OPENING", 18},
    {"PERCENTCLOGGING", 19},
    {"GRATEPERIMETER", 20},
    {"GRATEEFFPERIMETER", 21},
    {"GRATEFLOWAREA", 22},
    {"GRATEEFFFLOWAREA", 23},
    {"GRATEDEPTH", 24},
    {"DEFINEGUTTERSLOPE", 25},
    {"COMPUTEDGRATEDEPTH", 26},
    {"GRATEMINEFFPERIMETER", 27},
    {"BYPASSFLOW", 28},
    {"MANNINGS", 29},
    {"SPLASHOVERVELOCITY", 30},
    {"DEFINESPLASHVELOCITY", 31},
    {"DEFINEOPENINGRATIO", 32},
    {"DESIGNFLOW", 33},
    {"INLETTYPE", 34},
    {"GRATETYPE", 35},
    {"CALCULATEDFLOW", 36},
    {"ESUBO", 37},
    {"CURBDEPTH", 38},
    {"CURBGUID", 39},
    {"GUTTERONLY", 40},
    {"INLETONLY", 41},
    {"PAVRELPROJECT", 42},
    {"ENDCURBCALC", 43},
};

const KeywordCode kDitchInletKeyword[] = {
    {"DITCH_INLET_NAME", 0},
    {"DITCH_INLET_NOTES", 1},
    {"DITCH_INLET_LOCATION", 2},
    {"DITCH_COMPUTE_BLOCK_HEIGHT", 3},
    {"DITCH_INLET_DISTANCE_TO_BLOCK", 4},
    {"DITCH_DISTANCE_TO_BLOCK", 4},
    {"DITCH_INLET_GRATE_WIDTH", 5},
    {"DITCH_INLET_GRATE_LENGTH", 6},
    {"DITCH_INLET_LOCAL_DEPRESSION", 7},
    {"DITCH_INLET_EFFICIENCY", 8},
    {"DITCH_INLET_INTERCEPTED_FLOW", 9},
    {"DITCH_INLET_PERCENT_CLOGGING", 10},
    {"DITCH_INLET_GRATE_PERIMETER", 11},
    {"DITCH_INLET_GRATE_EFF_PERIMETER", 12},
    {"DITCH_INLET_GRATE_AREA", 13},
    {"DITCH_INLET_GRATE_EFFAREA", 14},
    {"DITCH_INLET_COMPUTED_GRATE_DEPTH", 15},
    {"DITCH_INLET_BYPASSFLOW", 16},
    {"DITCH_INLET_SPLASHOVERVELOCITY", 17},
    {"DITCH_INLET_USERDEFINEDSPLASHOVERVELOCITY", 18},
    {"DITCH_INLET_USERDEFINEDOPENINGRATIO", 19},
    {"DITCH_INLET_GRATETYPE", 20},
    {"DITCH_INLET_CALCULATEDFLOW", 21},
    {"DITCH_INLET_GUID", 22},
    {"CHANNELCALC", 23},
    {"DITCH_INLET_SELCHANNEL", 24},
    {"END_DITCH_INLET_CALC", 25},
    {"DITCH_INLET_SELCHANNEL_GUID", 26},
};

const KeywordCode kXYSeriesKeyword[] = {
    {"SERIESNAME", 0},
    {"NOTE", 1},
    {"XNAME", 2},
    {"YNAME", 3},
    {"XUNITS", 4},
    {"YUNITS", 5},
    {"XCONVERT", 6},
    {"YCONVERT", 7},
    {"INCREMENTAL", 8},
    {"ENABLEINCREMENTAL", 9},
    {"ENABLEYMUSTINCREASE", 10},
    {"AUTOTOINCREMENTAL", 11},
    {"AUTOFROMINCREMENTAL", 12},
    {"MIN", 13},
    {"MAX", 14},
    {"ENABLEMIN", 15},
    {"ENABLEMAX", 16},
    {"ENABLEX", 17},
    {"ENABLESIZING", 18},
    {"VIEWNAMEONLY", 19},
    {"VIEWONLY", 20},
    {"VIEWXONLY", 21},
    {"VIEWYONLY", 22},
    {"CONVERTUNITS", 23},
    {"FORCECONVERTUNITS", 24},
    {"FORCENOCONVERTUNITS", 25},
    {"XYSERIESXPRECISION", 26},
    {"XYSERIESYPRECISION", 27},
    {"EXTRASIZEINARRAYS", 28},
    {"XSERIES", 29},
    {"YSERIES", 30},
    {"NAMEVEC", 31},
    {"NAMEVECENTRY", 32},
    {"ENDXYSERIES", 33},
};

const KeywordCode kKnownGeometryKeyword[] = {
    {"LENGTH", 0},    {"WIDTH", 1},    {"DEPTH", 2},
    {"SIDESLOPE", 3}, {"BASEELEV", 4}, {"ENDXYSERIES", 5},
};

const KeywordCode kDischargeDataKeyword[] = {
    {"CALCS", 0}, {"BASEELEV", 1}, {"XYELEV", 2},    {"XYDISCHARGE", 3}, {"KNOWN", 4},
    {"WEIR", 5},  {"OUTLET", 6},   {"STANDPIPE", 7}, {"RISER", 8},       {"ENDDISCHARGEDATA", 9},
};

const KeywordCode kStorageKeyword[] = {
    {"NUMPOINTS", 0},
    {"STORAGETYPE", 1},
    {"CHANGEDCURVE", 2},
    {"STORKNOWNGEOM", 3},
    {"XYVOL", 4},
    {"XYAREA", 5},
    {"XYELEV", 6},
    {"ELEVCURVE", 7},
    {"STORAGECURVE", 8},
    {"SHOWDEMOPTION", 9},
    {"DEMOPTIONREADONLY", 10},
    {"DEMTOPELEVATION", 11},
    {"ENDSTORAGE", 12},
};

const KeywordCode kDischargeKeyword[] = {
    {"NAME", 0},
    {"BASEELEV", 1},
    {"NUMPOINTS", 2},
    {"USESTORAGEELEV", 3},
    {"XYKNOWNDISCHARGE", 4},
    {"XYKNOWNELEV", 5},
    {"XYSTORAGEELEV", 6},
    {"ENDKNOWNDISCHARGE", 7},
    {"WEIRCOEFF", 8},
    {"WEIRLENGTH", 9},
    {"WEIRINVERT", 10},
    {"WEIRTYPE", 11},
    {"ENDWEIRDISCHARGE", 12},
    {"OUTLETTYPE", 13},
    {"OUTLETDIA", 14},
    {"OUTLETHEIGHT", 15},
    {"OUTLETWIDTH", 16},
    {"OUTLETINVERT", 17},
    {"OUTLETMANNINGS", 18},
    {"OUTLETSLOPE", 19},
    {"OUTLETCOEFF", 20},
    {"ENDOUTLET", 21},
    {"STANDPIPEDIA", 22},
    {"STANDPIPEWEIRCOEFF", 23},
    {"STANDPIPEORIFICE", 24},
    {"STANDPIPEINVERT", 25},
    {"ENDSTANDPIPE", 26},
    {"RISERHOLESHAPE", 27},
    {"RISERWIDTH", 28},
    {"RISERHEIGHT", 29},
    {"RISERDIAMETER", 30},
    {"RISERWEIRCOEFF", 31},
    {"RISERORIFICE", 32},
    {"RISERELAVATION", 33},
    {"ENDRISER", 34},
    {"ENDDISCHARGECALC", 35},
};

const KeywordCode kCulvertAssessmentKeyword[] = {
    {"CULVERTASSESSMENTNAME", 0},
    {"ASSESSOR", 1},
    {"SITEINFO", 2},
    {"CULVERTINFO", 3},
    {"CULVERTCONDITION", 4},
    {"CULVERTPERFORMANCE", 5},
    {"PHOTOS", 6},
    {"NOTES", 7},
    {"FURTHERINFO", 8},
    {"ENDCULVERTASSESSMENTCALC", 9},
    {"REPLACEMENTPROFILEINDEX", 10},
    {"REPLACEMENTPROFILENAME", 11},
};

const KeywordCode kAssessorKeyword[] = {
    {"NOTESBY", 0}, {"DATETIME", 1}, {"PROJECT", 2}, {"MEASUREMENTSBY", 3}, {"ENDASSESSOR", 4},
};

const KeywordCode kSiteInfoKeyword[] = {
    {"FACILITYLOCATION", 0}, {"LATITUDE", 1},        {"LONGITUDE", 2},
    {"MILEPOST", 3},         {"PROJECTSTATION", 4},  {"GPSROADCLWAYPOINTNO", 5},
    {"NAMEDWATERWAY", 6},    {"DIRECTIONOFFLOW", 7}, {"ENDSITEINFO", 8},
};

const KeywordCode kCulvertInfoKeyword[] = {
    {"NOOFBARRELS", 0},
    {"BARRELLENGTH", 1},
    {"BARRELSLOPE", 2},
    {"SKEW", 3},
    {"UPSTREAMCOVER", 4},
    {"DOWNSTREAMCOVER", 5},
    {"BARRELSHAPE", 6},
    {"SPAN", 7},
    {"RISE", 8},
    {"MATERIAL", 9},
    {"UPSTREAMAPPURTENANCE", 10},
    {"DOWNSTREAMAPPURTENANCE", 11},
    {"WATERPRESENT", 12},
    {"WATERDEPTH", 13},
    {"FLOWVELOCITY", 14},
    {"POSSIBLEAOPFISHPASSAGE", 15},
    {"UTILITIESPRESENT", 16},
    {"UTILTIESLIST", 17},
    {"POSSIBLEHISTORICFEATURES", 18},
    {"OPENBOTTOM", 19},
    {"ENDCULVERTINFO", 20},
};

const KeywordCode kCulvertConditionKeyword[] = {
    {"INVERTDETERIORATION", 0},
    {"JOINTSEAM", 1},
    {"CORROSIONCHEMICAL", 2},
    {"CROSSSECTIONDEFORM", 3},
    {"CRACKING", 4},
    {"LINERWALL", 5},
    {"MORTARMASONRY", 6},
    {"ROTMARINEBORERS", 7},
    {"HEADWALLWINGWALL", 8},
    {"APRON", 9},
    {"FLAREDENDSECTION", 10},
    {"PIPEEND", 11},
    {"SCOURPROTECTION", 12},
    {"ENDCULVERTCONDITION", 13},
};

const KeywordCode kCulvertPerformanceKeyword[] = {
    {"LV1VEGITATIONBLOCK", 0},     {"LV1SEDIMENTBLOCK", 1},
    {"LV1BUOYANCYCRUSH", 2},       {"LV1POORCHANNELALIGN", 3},
    {"LV1FREQUENTOVERTOP", 4},     {"LV1OUTLETSCOUR", 5},
    {"LV2EMBANKMENTPIPING", 6},    {"LV2HEADCUT", 7},
    {"LV2CHANNELDEGRADATION", 8},  {"LV2EMBANKMENTSLOPEINSTABILITY", 9},
    {"LV2SEDIMENTBLOCKTHIRD", 10}, {"LV2SEDIMENTBLOCKTREEQUATER", 11},
    {"LV2NOACCESS", 12},           {"LV2ENDSBURIED", 13},
    {"LV2SUBMERGED", 14},          {"LV2AGRESSIVEABRASION", 15},
    {"LV2AGRESSIVECORROSION", 16}, {"LV2AGRESSIVECHEMICAL", 17},
    {"LV2EXPOSEDFOOTING", 18},     {"ENDCULVERTPERFORMANCE", 19},
};

const KeywordCode kPhotosKeyword[] = {
    {"PHOTO", 0}, {"NAME", 1}, {"PATH", 2}, {"ENDPHOTO", 3}, {"ENDPHOTOS", 4},
};

const KeywordCode kNotesKeyword[] = {
    {"NOTE", 0},
    {"ENDNOTES", 1},
};

const KeywordCode kFurtherInfoKeyword[] = {
    {"SIMPLEMAINTANCEALLOWACCESS", 0},
    {"IMMINENTCOLLAPSE", 1},
    {"OTHERLININGINPROJECT", 2},
    {"EXTENSIVEEMBANKMENTDAMAGE", 3},
    {"LININGACCESSAVAILABLE", 4},
    {"MOSTOFBARRELCRIT", 5},
    {"EMBANKMENTSOILLOSS", 6},
    {"SCOURORUNDERMINING", 7},
    {"APPURTENANCEROTATEDORDISPLACED", 8},
    {"CRACKINGSPALLING", 9},
    {"MOSTSCOURPROTECTIONPOOR", 10},
    {"MOSTAPPURTENANCECRACKING", 11},
    {"EMBANKMENTREQUIRESREPAIR", 12},
    {"ACCESSAVAILABLETRENCHLESS", 13},
    {"OTHERTRENCHLESSINPROJECT", 14},
    {"TEMPLANECLOSEALLOWED", 15},
    {"ENDFURTHERINFO", 16},
};

const KeywordCode kDigitalGradationKeyword[] = {
    {"DIGIGRADNAME", 0},
    {"DIGIGRADGUID", 1},
    {"DIGITALGRADATIONCALC", 2},
    {"FILENAME", 3},
    {"CROPRECT_LTRB", 4},
    {"MEDIANRADIUS", 5},
    {"ROLLINGBALLRADIUS", 6},
    {"THRESHOLD", 7},
    {"MORPHOLOGICITERATIONS", 8},
    {"RESIZEPERCENTAGE", 9},
    {"COUNTTYPE", 10},
    {"PIXELSPERINCHX", 11},
    {"PIXELSPERINCHY", 12},
    {"CORRECTIONFACTOR", 13},
    {"SCALEPIXELDISTANCE", 14},
    {"SCALEWORLDDISTANCE", 15},
    {"FIRSTPOINTX", 16},
    {"FIRSTPOINTY", 17},
    {"SECONDPOINTX", 18},
    {"SECONDPOINTY", 19},
    {"FLOODDEPTH", 20},
    {"AUTOMATEDTHRESHOLD", 21},
    {"AUTORESIZE", 22},
    {"WEIGHTCONTAINER", 23},
    {"LINEMOVED", 24},
    {"TRANSECT", 25},
    {"ADVANCEDCONTROLS", 26},
    {"ENDDIGITALGRADATIONMAINCALC", 27},
    {"ENDDIGITALGRADATIONCALC", 28},
};

const KeywordCode kBridgeScourKeyword[] = {
    {"BRIDGESCOURNAME", 0},
    {"BRIDGESCOURGUID", 1},
    {"BRIDGESCOURLOCATION", 2},
    {"COMPINDEX", 3},
    {"ABUTMENT", 4},
    {"CONTRACTION", 5},
    {"LONGTERM", 6},
    {"PIER", 7},
    {"SPECIAL", 8},
    {"ENDABUTMENT", 9},
    {"ENDCONTRACTION", 10},
    {"ENDLONGTERM", 11},
    {"ENDPIER", 12},
    {"ENDSPECIAL", 13},
    {"D50", 14},
    {"D84", 15},
    {"DEPTHUPSTREAM", 16},
    {"VELOCITYUPSTREAM", 17},
    {"HYDRAULICRADIUS", 18},
    {"UNITWEIGHTSEDIMENT", 19},
    {"UNITWEIGHTWATER", 20},
    {"ANGLEOFATTACK", 21},
    {"PIERWIDTH", 22},
    {"PIERLENGTH", 23},
    {"FLOWCONTRACTED", 24},
    {"WIDTHCONTRACTED", 25},
    {"FLOWUPSTREAM", 26},
    {"WIDTHUPSTREAM", 27},
    {"CHANNELSLOPE", 28},
    {"MANNINGSN", 29},
    {"ABUTTYPE", 30},
    {"SCOREDEPTH", 31},
    {"FROUDE", 32},
    {"SHAPECOEF", 33},
    {"ANGLECOEF", 34},
    {"EMBANKMENTLENGTH", 35},
    {"ABUTMENTANGLE", 36},
    {"LENGTHOBSTRUCTED", 37},
    {"FLOWAREA", 38},
    {"VE", 39},
    {"FLOWOBSTRUCTED", 40},
    {"VTIPABUT", 41},
    {"AVEDEPTH", 42},
    {"FLOWDEPTHATABUT", 43},
    {"FLOODPLAINWIDTH", 44},
    {"MAXFLOWDEPTH", 45},
    {"FLOWDEPTHINCSCOUR", 46},
    {"AMPLIFICATION", 47},
    {"FLOWDEPTHPRIOR", 48},
    {"UPSTREAMFLOWDEPTH", 49},
    {"UNITDISCHARGEUP", 50},
    {"UNITDISCHARGECON", 51},
    {"FLOWAREAOBSTRUCTED", 52},
    {"CRITICALSHEAR", 53},
    {"UNITEWEIGHTWATER", 54},
    {"DEFINESHEAR", 55},
    {"DEPTHPRIORTOSCOUR", 56},
    {"TEMPERATURE", 57},
    {"SLOPEEGL", 58},
    {"PIERNOSESHAPE", 59},
    {"BEDCONDITION", 60},
    {"SANDSIZEBEDMATERIAL", 61},
    {"STAGGEREDPILEGROUPS", 62},
    {"HEIGHTOFPILECAPABOVEBED", 63},
    {"PILECAPTHICKNESS", 64},
    {"DISTANCEBETWEENEDGEANDPIER", 65},
    {"PILECAPWIDTH", 68},
    {"PILEWIDTH", 69},
    {"NUMCOLS", 70},
    {"NUMROWS", 71},
    {"SPACING", 72},
    {"FROUDENUMBER", 73},
    {"COARSEGRAINEDMATERIAL", 74},
    {"SLOPEMETHOD", 75},
    {"D50CRITICAL", 76},
    {"SHIELDSPARAMETER", 78},
    {"AVERAGECHANNELVELOCITY", 79},
    {"D90", 80},
    {"A", 81},
    {"B", 82},
    {"C", 83},
    {"SEDIMENTPERUNITWIDTH", 84},
    {"AVERAGECHANNELDEPTH", 85},
    {"SLOPE", 86},
    {"SEDIMENTSUPPLYFUTURE", 87},
    {"SEDIMENTSUPPLYCURRENT", 88},
    {"DISTANCEUPSTREAMOFBASE", 89},
    {"PERCENTMATERIALCOARSER", 90},
    {"DISCHARGEUNITWIDTH", 91},
    {"ARMORTHICKFACTOR", 92},
    {"PIERNOSESHAPE", 93},
    {"LOVERA", 94},
    {"PARTICLEFROUDENUMBER", 95},
    {"SEDIMENTGRADATIONCOEF", 96},
    {"CRITICALVELOCITY", 97},
    {"SMALLESTNONMOVING", 98},
    {"AVERAGEDEPTHCONTRACTED", 99},
    {"FLOWSEPARATIONTHICKNESS", 100},
    {"VERTICALOPENING", 101},
    {"DISTANCEFROMSURFACE", 102},
    {"WEIRFLOWHEIGHT", 103},
    {"DECKTHICKNESS", 104},
    {"ENDBRIDGESCOURCALC", 105},
    {"BRIDGESCOURNOTES", 107},
    {"DEFINESEDIMENTPERUNITWIDTH", 108},
    {"FLOWDURATION", 109},
    {"INITIALEROSIONRATE", 110},
};

const KeywordCode kNoSlopeKeyword[] = {
    {"RUNOFFC", 2},   {"RAINFALLINTENSITY", 3}, {"DECKWIDTH", 4},           {"CROSSSLOPE", 5},
    {"MANNINGSN", 6}, {"TOPWIDTH", 7},          {"ENDNOSLOPEINLETCALC", 8},
};

const KeywordCode kDatabaseKeyword[] = {
    {"PROFILE", 0},      {"SELECTEDPROFILE", 1}, {"DEFAULTPROFILE", 2},
    {"DEFAULTUNITS", 3}, {"ENDDATABASE", 4},
};

const KeywordCode kProfileKeyword[] = {
    {"PROFILENAME", 0},   {"DEFAULTCULVREPLACEMENTPROFILE", 1},
    {"DEFAULTRIPRAP", 2}, {"REPLACEMENTPROFILE", 3},
    {"RIPRAPCLASS", 4},   {"ENDPROFILE", 5},
};

const KeywordCode kReplacementProfileKeyword[] = {
    {"REPLACEMENTPROFILENAME", 0}, {"AGGRESSIVEENVLIM", 1}, {"MAXSMALLPIPESIZE", 2},
    {"MAXSHALLOWCOVER", 3},        {"MINMANENTRY", 4},      {"MAXEXCAVATIONDEPTH", 5},
    {"ENDREPLACEMENTPROFILE", 6},
};

const KeywordCode kRiprapClassKeyword[] = {
    {"RIPRAPCLASSNAME", 0}, {"RIPRAPCLASSNUMBER", 1}, {"UPPERLIMIT", 2},
    {"LOWERLIMIT", 3},      {"ENDRIPRAPCLASS", 4},
};

}  // namespace

unsigned MapProjectKeyword(const std::string& keyword) {
  return Lookup(keyword, kProjectKeyword, kProjectKeywordOtherCode);
}

unsigned MapWeirKeyword(const std::string& keyword) {
  return Lookup(keyword, kWeirKeyword, kWeirKeywordOtherCode);
}

unsigned MapRationalKeyword(const std::string& keyword) {
  return Lookup(keyword, kRationalKeyword, kRationalKeywordOtherCode);
}

unsigned MapHydrographKeyword(const std::string& keyword) {
  return Lookup(keyword, kHydrographKeyword, kHydrographKeywordOtherCode);
}

unsigned MapIDFKeyword(const std::string& keyword) {
  return Lookup(keyword, kIDFKeyword, kIDFKeywordOtherCode);
}

unsigned MapTimeOfConcKeyword(const std::string& keyword) {
  return Lookup(keyword, kTimeOfConcKeyword, kTimeOfConcKeywordOtherCode);
}

unsigned MapDetentionKeyword(const std::string& keyword) {
  return Lookup(keyword, kDetentionKeyword, kDetentionKeywordOtherCode);
}

unsigned MapWolmanCountKeyword(const std::string& keyword) {
  return Lookup(keyword, kWolmanCountKeyword, kWolmanCountKeywordOtherCode);
}

unsigned MapChannelKeyword(const std::string& keyword) {
  return Lookup(keyword, kChannelKeyword, kChannelKeywordOtherCode);
}

unsigned MapLiningKeyword(const std::string& keyword) {
  return Lookup(keyword, kLiningKeyword, kLiningKeywordOtherCode);
}

unsigned MapRiprapKeyword(const std::string& keyword) {
  return Lookup(keyword, kRiprapKeyword, kRiprapKeywordOtherCode);
}

unsigned MapFilterKeyword(const std::string& keyword) {
  return Lookup(keyword, kFilterKeyword, kFilterKeywordOtherCode);
}

unsigned MapCurbKeyword(const std::string& keyword) {
  return Lookup(keyword, kCurbKeyword, kCurbKeywordOtherCode);
}

unsigned MapDitchInletKeyword(const std::string& keyword) {
  return Lookup(keyword, kDitchInletKeyword, kDitchInletKeywordOtherCode);
}

unsigned MapXYSeriesKeyword(const std::string& keyword) {
  return Lookup(keyword, kXYSeriesKeyword, kXYSeriesKeywordOtherCode);
}

unsigned MapKnownGeometryKeyword(const std::string& keyword) {
  return Lookup(keyword, kKnownGeometryKeyword, kKnownGeometryKeywordOtherCode);
}

unsigned MapDischargeDataKeyword(const std::string& keyword) {
  return Lookup(keyword, kDischargeDataKeyword, kDischargeDataKeywordOtherCode);
}

unsigned MapStorageKeyword(const std::string& keyword) {
  return Lookup(keyword, kStorageKeyword, kStorageKeywordOtherCode);
}

unsigned MapDischargeKeyword(const std::string& keyword) {
  return Lookup(keyword, kDischargeKeyword, kDischargeKeywordOtherCode);
}

unsigned MapCulvertAssessmentKeyword(const std::string& keyword) {
  return Lookup(keyword, kCulvertAssessmentKeyword, kCulvertAssessmentKeywordOtherCode);
}

unsigned MapAssessorKeyword(const std::string& keyword) {
  return Lookup(keyword, kAssessorKeyword, kAssessorKeywordOtherCode);
}

unsigned MapSiteInfoKeyword(const std::string& keyword) {
  return Lookup(keyword, kSiteInfoKeyword, kSiteInfoKeywordOtherCode);
}

unsigned MapCulvertInfoKeyword(const std::string& keyword) {
  return Lookup(keyword, kCulvertInfoKeyword, kCulvertInfoKeywordOtherCode);
}

unsigned MapCulvertConditionKeyword(const std::string& keyword) {
  return Lookup(keyword, kCulvertConditionKeyword, kCulvertConditionKeywordOtherCode);
}

unsigned MapCulvertPerformanceKeyword(const std::string& keyword) {
  return Lookup(keyword, kCulvertPerformanceKeyword, kCulvertPerformanceKeywordOtherCode);
}

unsigned MapPhotosKeyword(const std::string& keyword) {
  return Lookup(keyword, kPhotosKeyword, kPhotosKeywordOtherCode);
}

unsigned MapNotesKeyword(const std::string& keyword) {
  return Lookup(keyword, kNotesKeyword, kNotesKeywordOtherCode);
}

unsigned MapFurtherInfoKeyword(const std::string& keyword) {
  return Lookup(keyword, kFurtherInfoKeyword, kFurtherInfoKeywordOtherCode);
}

unsigned MapDigitalGradationKeyword(const std::string& keyword) {
  return Lookup(keyword, kDigitalGradationKeyword, kDigitalGradationKeywordOtherCode);
}

unsigned MapBridgeScourKeyword(const std::string& keyword) {
  return Lookup(keyword, kBridgeScourKeyword, kBridgeScourKeywordOtherCode);
}

unsigned MapNoSlopeKeyword(const std::string& keyword) {
  return Lookup(keyword, kNoSlopeKeyword, kNoSlopeKeywordOtherCode);
}

unsigned MapDatabaseKeyword(const std::string& keyword) {
  return Lookup(keyword, kDatabaseKeyword, kDatabaseKeywordOtherCode);
}

unsigned MapProfileKeyword(const std::string& keyword) {
  return Lookup(keyword, kProfileKeyword, kProfileKeywordOtherCode);
}

unsigned MapReplacementProfileKeyword(const std::string& keyword) {
  return Lookup(keyword, kReplacementProfileKeyword, kReplacementProfileKeywordOtherCode);
}

unsigned MapRiprapClassKeyword(const std::string& keyword) {
  return Lookup(keyword, kRiprapClassKeyword, kRiprapClassKeywordOtherCode);
}

}  // namespace KeywordTables
