// Keyword tables of the keyword files: each maps a block's keywords to the codes
// that its reader switches on. Entries stand in code order; where a keyword is
// tested twice the first test wins, as the file format has always had it.
#pragma once

#include <string>

namespace KeywordTables {

// The top level of the project file; any other keyword gives 1000, a code far past those
// of the keywords, so that a new kind's block keyword takes the next code free.
unsigned MapProjectKeyword(const std::string& keyword);
inline constexpr unsigned kProjectKeywordOtherCode = 1000;

// The x/y series block; any other keyword gives 34.
unsigned MapXYSeriesKeyword(const std::string& keyword);
inline constexpr unsigned kXYSeriesKeywordOtherCode = 34;

// The outflow (discharge data) block of a detention basin; any other keyword gives 10.
unsigned MapDischargeDataKeyword(const std::string& keyword);
inline constexpr unsigned kDischargeDataKeywordOtherCode = 10;

// The outflow-structure blocks of a detention basin (known discharge, weir, outlet, standpipe,
// riser); any other keyword gives 36.
unsigned MapDischargeKeyword(const std::string& keyword);
inline constexpr unsigned kDischargeKeywordOtherCode = 36;

}  // namespace KeywordTables
