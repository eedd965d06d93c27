// The base of every calculator: a flow, a second shared value (head or depth), a
// solve-for selector, notes, a name, the type id and a GUID that identifies the
// calculator across saves. Values are stored in U.S. customary units.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "core/KorvaneGuid.h"

namespace ZovCalcs {

// Calculator type ids, as stored in the program's lists.
enum CalcType : int {
  CHANNEL = 0,
  WEIR = 1,
  CURB = 2,
  DETENTION = 3,
  RATIONAL = 4,
  LINING = 5,
  RIPRAP = 6,
  WOLMANCOUNT = 7,
  DITCHINLET = 8,
  CULVERTASSESSMENT = 9,
  BRIDGESCOUR = 10,
  NOSLOPE = 11,
};

class EZovCalcs {
 public:
  explicit EZovCalcs(int typeId);
  virtual ~EZovCalcs() = default;
  EZovCalcs(const EZovCalcs&) = default;
  EZovCalcs& operator=(const EZovCalcs&) = default;

  // Checks the input, then computes; false when the input or the solver fails.
  virtual bool Compute() = 0;

  virtual int GetSolveFor() const;
  // Stores 0 or 1; any other value leaves the selector unchanged.
  virtual void SetSolveForIndex(const int& index);
  virtual void SetSolveFor(const int& solveFor);

  // Photograph files kept by the calculator: whether there are any, copying them into
  // the project's images folder (the folder's name alone), and relinking them.
  virtual bool CheckIfImagesExist() const;
  virtual bool CopyImages(const std::string& imagesFolderName);
  virtual bool RelinkImages();

  // Finds again the other analyses of the project that this one uses, once a project has
  // been read whole and whenever its list of analyses changes. Nothing by default.
  virtual void ResolveProjectReferences();
  // Whether the analysis may take a channel or another analysis of the project: its source
  // may have changed since it was computed, so a save from the window computes it again.
  virtual bool TakesProjectAnalyses() const;
  // Whether the analysis takes values from the project analysis with the GUID (as
  // `GetGuidText` gives it), as its references were last found. None by default.
  virtual bool TakesFrom(const std::string& guidText) const;
  // The project analysis with the GUID, from which this one takes values, is being
  // deleted. Nothing by default.
  virtual void SourceDeleted(const std::string& guidText);

  // The calculator's block: written whole; read from just after its opening keyword.
  virtual bool WriteToFile(std::FILE* out) const = 0;
  virtual bool ReadFromFile(std::FILE* in) = 0;

  // A copy of the same class, GUID included.
  virtual std::unique_ptr<EZovCalcs> Clone() const = 0;
  // Takes every value of a calculator of the same class as this one's copy assignment
  // does, GUID included, keeping this object; false, with nothing changed, for a source
  // of another class. Concrete classes get both from ECopyableCalc.
  virtual bool AssignFrom(const EZovCalcs& source) = 0;

  double GetFlow() const { return m_flow; }
  void SetFlow(double flow) { m_flow = flow; }
  double GetHead() const { return m_head; }
  void SetHead(double head) { m_head = head; }
  int GetCalcType() const { return m_calcType; }

  std::string GetNotes() const { return m_notes; }
  void SetNotes(const std::string& notes) { m_notes = notes; }
  std::string GetName() const { return m_name; }
  void SetName(const std::string& name) { m_name = name; }

  KorvaneGuid GetGuid() const { return m_guid; }
  void SetGuid(const KorvaneGuid& guid) { m_guid = guid; }
  // The GUID as text (lower case, 8-4-4-4-12).
  std::string GetGuidText() const;
  // Parses the text into the GUID; on failure the GUID keeps its value.
  bool SetGuidText(const std::string& text);

  // Magnitudes below this count as zero in input checks.
  static double GetTolerance() { return 0.0001; }

 protected:
  double m_flow = 0.0;
  double m_head = 0.0;
  int m_solveFor = 1;
  std::string m_notes;
  std::string m_name;

 private:
  int m_calcType;
  KorvaneGuid m_guid;
};

}  // namespace ZovCalcs
