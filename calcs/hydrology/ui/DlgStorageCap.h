// The storage capacity dialog of a detention basin: the method (an elevation-volume
// table, an elevation-area table, a basin geometry or, where the project file offers
// it, a terrain-model volume table), the two tables through the x/y series editor, the
// geometry, the number of points and the terrain model's top elevation. It edits its
// own copy of the storage relation; only OK, after the relation's own check, writes it
// into the caller's and rebuilds that one's curves. Values are stored in U.S. customary
// units and shown in SI when the project is.
#pragma once

#include <array>

#include "calcs/hydrology/DetentionInputs.h"
#include "calcs/hydrology/StorageCapCalcs.h"
#include "kit/DisplayUnits.h"
#include "kit/TypedFields.h"
#include "tavikutil/DialogTavik.h"

class CEditTavikFloat;
class CEditTavikInt;
class QLabel;
class QPushButton;
class QRadioButton;

namespace StorageCapDlg {

class CDlgStorageCap : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 1266;
  // Control ids.
  static constexpr int kDefineVolumeId = 20;
  static constexpr int kDefineAreaId = 22;
  static constexpr int kBaseElevationId = 26;
  static constexpr int kKnownVolumeId = 40;
  static constexpr int kKnownAreaId = 41;
  static constexpr int kKnownGeometryId = 42;
  static constexpr int kUseDemId = 43;
  static constexpr int kWidthId = 51;
  static constexpr int kDepthId = 52;
  static constexpr int kSideSlopeId = 53;
  static constexpr int kPointCountId = 54;
  static constexpr int kDemTopElevationId = 55;
  static constexpr int kDemUnitsId = 80;
  static constexpr int kPointCountNoteId = 2096;
  static constexpr int kLengthId = 1042;

  // target: the caller's storage relation, changed only by OK.
  explicit CDlgStorageCap(StorageCapCalcs::EStorageCapCalcs* target, QWidget* parent = nullptr);

 protected:
  void OnInitDialog() override;
  // OK takes the method, the point count and the fields, checks the copy (its message
  // keeps the dialog open), then writes it into the target and rebuilds the curves.
  void accept() override;

 private:
  // A number field with its caption and the label of its unit; a row of the geometry also
  // with the input it edits.
  struct Field {
    CEditTavikFloat* box = nullptr;
    QLabel* label = nullptr;
    QLabel* unitLabel = nullptr;
    const DetentionCalcs::GeometryInput* input = nullptr;
  };

  void BuildControls();
  Field MakeField(const char* label, int id);
  // The row of a declared input of the geometry, captioned and in the unit as declared.
  Field MakeGeometryField(const DetentionCalcs::GeometryInput& input, int id);

  // The method of the checked radio button; -1 when none is.
  int CheckedMethod() const;
  // The table that the method sizes: the volume table for the volume and terrain-model
  // methods, the area table for the area method; none for the geometry.
  XYSeries::EXYSeries* SizedTable(int method);
  // The method, the count and the fields into the storage, as OK takes them.
  void TakeShown(StorageCapCalcs::EStorageCapCalcs& storage) const;
  // The count within 2 to 200; a larger count shows 200 and the note that the table
  // holds more. The count then counts as not typed.
  void ShowPointCount(int count);
  // Whether the typed count may size the table (asked once per count typed); a refused
  // count gives way to the count of the table again.
  bool TypedCountAccepted();
  void OnMethodChosen();
  void OnDefine(XYSeries::EXYSeries& series);
  void UpdateControlStates();

  StorageCapCalcs::EStorageCapCalcs* m_target;
  StorageCapCalcs::EStorageCapCalcs m_storage;
  // What each field was shown with: a field shows its value rounded, and one the user did
  // not change (or whose entry was refused) hands back the stored value exactly.
  CTypedFields m_typed;
  bool m_pointCountTyped = false;
  // The typed count the user let drop rows; -1 before one.
  int m_acceptedCount = -1;
  bool m_askingCount = false;

  QRadioButton* m_knownVolume = nullptr;
  QRadioButton* m_knownArea = nullptr;
  QRadioButton* m_knownGeometry = nullptr;
  QRadioButton* m_useDem = nullptr;
  QPushButton* m_defineVolume = nullptr;
  QPushButton* m_defineArea = nullptr;
  CEditTavikInt* m_pointCount = nullptr;
  QLabel* m_pointCountNote = nullptr;
  // The geometry's rows, in the order of its declared inputs.
  std::array<Field, std::size(DetentionCalcs::kGeometryInputs)> m_geometry;
  Field m_demTopElevation;
};

}  // namespace StorageCapDlg
