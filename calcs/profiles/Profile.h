// A criteria profile: a named set of design criteria that the engineer selects once
// and every calculator then uses: culvert replacement profiles and riprap gradation
// classes, each list with the index of its default entry.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "calcs/profiles/ReplacementProfile.h"
#include "calcs/profiles/RiprapClass.h"
#include "core/CardTable.h"

namespace Profiles {

// The name of the standard replacement profile that every profile starts with; an
// entry of that name always holds the default thresholds.
inline constexpr const char* kStandardReplacementName = "Standard (read-only)";

class EProfile {
 public:
  // The standard contents: the standard replacement profile and CLASS I to CLASS X;
  // an empty name, both default indexes 0.
  EProfile();
  // An empty profile (no entries, indexes 0) that reads one PROFILE block from the
  // line after its keyword; a null file reads nothing.
  explicit EProfile(std::FILE* file);

  std::string GetName() const { return m_name; }

  // The PROFILE block; true when every write succeeded.
  bool WriteToFile(std::FILE* out) const;
  // Reads from the line after PROFILE, appending the entries read: true at
  // ENDPROFILE, false at the end of the file (what was read stays).
  bool ReadFromFile(std::FILE* in);

  // Sorts the classes by class number.
  void SortRiprapClasses();
  // The first order that two classes share, named with both classes; empty when every
  // class has its own.
  std::string RiprapClassOrderProblem() const;
  // Sorts the classes and returns the one with the highest number; a default class
  // (number 0) when there is none.
  ERiprapClass GetLargestRiprapClass();

  // Removing and duplicating entries keeps the order of the others; an index outside
  // the list changes nothing. A copy follows its original, its name followed by
  // " (Copy)". The default indexes are left alone.
  // Whether the index names one of the replacement profiles.
  bool HasReplacementProfile(int index) const;
  // The replacement profile an index stands for: the index itself when it is in the
  // list, else the default one when that is, else the first.
  int ValidReplacementIndex(int index) const;
  void DeleteReplacementProfile(const int& index);
  void CopyReplacementProfile(const unsigned& index);
  void DeleteRiprapClass(const int& index);
  void CopyRiprapClass(const unsigned& index);

  std::vector<ERiprapClass> m_riprapClasses;
  std::vector<EReplacementProfile> m_replacementProfiles;
  std::string m_name;
  std::string m_standardReplacementName = kStandardReplacementName;
  // Indexes into the lists, kept as stored: every use checks them against its list.
  int m_defaultReplacementProfile = 0;
  int m_defaultRiprapClass = 0;

 private:
  static const KeywordCards::CardTable<EProfile>& Cards();
  // Appends the entry of a REPLACEMENTPROFILE block read from the line after its keyword.
  void ReadReplacementProfile(std::FILE* in);
};

}  // namespace Profiles
