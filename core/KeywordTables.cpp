/*
 * Turns the keyword of a card into a number that a block reader can switch on, ignoring case. Four
 * constant tables pair keywords with codes, and a Map function for each hands its table and its
 * fallback code to the shared Lookup. Codes have meaning only within their own table: SERIESNAME
 * gives 25 at project level but 0 inside an x/y series, so a reader must call the function of the
 * block it is in.
 */
#include "core/KeywordTables.h"

#include "core/TextHelpers.h"

#include <iterator>

namespace KeywordTables {
namespace {

struct KeywordCode {
  const char* keyword;
  unsigned code;
};

// Scans the table from the top and returns at the first match, so of two rows with the same
// keyword the lower one is never reached. N is deduced from the array, so a new row needs no count
// changed elsewhere.
template <std::size_t N>
unsigned Lookup(const std::string& keyword, const KeywordCode (&table)[N], unsigned otherCode) {
  for (const KeywordCode& entry : table) {
    if (TextHelpers::EqualsNoCase(keyword, entry.keyword)) {
      return entry.code;
    }
  }
  return otherCode;
}

// The code is stored in each row and is not the row's position: 19 is unassigned, and
// PROJECTXYSERIES and SERIESNAME share 25, so a reader can't tell those two apart by code.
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

// Codes run from 0 to 33, and the fallback is 34. A row added with code 34 would look like an
// unknown keyword unless the fallback moves too.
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

const KeywordCode kDischargeDataKeyword[] = {
    {"CALCS", 0}, {"BASEELEV", 1}, {"XYELEV", 2},    {"XYDISCHARGE", 3}, {"KNOWN", 4},
    {"WEIR", 5},  {"OUTLET", 6},   {"STANDPIPE", 7}, {"RISER", 8},       {"ENDDISCHARGEDATA", 9},
};

// One table serves several block kinds, each with its own end keyword, and the lookup doesn't know
// which block is open: WEIRCOEFF gives 8 even between riser cards.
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

}  // namespace

unsigned MapProjectKeyword(const std::string& keyword) {
  return Lookup(keyword, kProjectKeyword, kProjectKeywordOtherCode);
}

unsigned MapXYSeriesKeyword(const std::string& keyword) {
  return Lookup(keyword, kXYSeriesKeyword, kXYSeriesKeywordOtherCode);
}

unsigned MapDischargeDataKeyword(const std::string& keyword) {
  return Lookup(keyword, kDischargeDataKeyword, kDischargeDataKeywordOtherCode);
}

unsigned MapDischargeKeyword(const std::string& keyword) {
  return Lookup(keyword, kDischargeKeyword, kDischargeKeywordOtherCode);
}

}  // namespace KeywordTables
