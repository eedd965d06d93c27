// The elevation-storage relation of a detention basin, built by one of four methods:
// an elevation-volume table, an elevation-area table integrated into volumes, a basin
// of rectangular bottom and uniform side slope, or a terrain-model volume table (kept
// like the volume table). Building gives two parallel curves, elevations in ft and
// storages in ac-ft, which the routing and the outflow structures use. The record is
// held by value in the detention calculator and saved as the STORAGECAPACITY block.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/XYSeries.h"

namespace StorageCapCalcs {

// Storage methods.
enum StorageType : int {
  kKnownVolume = 0,
  kKnownArea = 1,
  kKnownGeometry = 2,
  kDem = 3,
};

// A basin with a rectangular bottom and the same side slope on all four sides.
class EKnownGeometryCalcs {
 public:
  EKnownGeometryCalcs() = default;
  virtual ~EKnownGeometryCalcs() = default;
  EKnownGeometryCalcs(const EKnownGeometryCalcs&) = default;
  EKnownGeometryCalcs& operator=(const EKnownGeometryCalcs&) = default;

  // The geometry needs no computation of its own.
  virtual bool Compute() { return true; }
  // Reads from the line after STORKNOWNGEOM: true at its end line (ENDSTORKNOWNGEOM, or
  // ENDXYSERIES of older files); false at an unknown keyword or the end of the file.
  // Blank lines are skipped.
  virtual bool ReadFromFile(std::FILE* in);
  // The whole block, STORKNOWNGEOM to ENDSTORKNOWNGEOM.
  virtual bool WriteToFile(std::FILE* out) const;

  double m_length = 0.0;         // ft, bottom length
  double m_width = 0.0;          // ft, bottom width
  double m_depth = 0.0;          // ft, bottom to top of the basin
  double m_sideSlope = 0.0;      // horizontal per vertical
  double m_baseElevation = 0.0;  // ft, elevation of the bottom
};

class EStorageCapCalcs {
 public:
  EStorageCapCalcs();
  virtual ~EStorageCapCalcs() = default;
  EStorageCapCalcs(const EStorageCapCalcs&) = default;
  EStorageCapCalcs& operator=(const EStorageCapCalcs&) = default;

  // Labels, limits and precisions of the volume and area tables.
  void SetDefaults();

  // Builds both curves for the storage method; the input is not checked (CheckInput
  // does that). A method outside 0-3 leaves the curves. Always true.
  virtual bool ComputeCurves(bool quiet);
  virtual bool Compute() { return ComputeCurves(false); }
  // Reads from the line after STORAGECAPACITY: true at ENDSTORAGECAPACITY (or
  // ENDSTORAGE); false at an unknown keyword, an incomplete curve, a point count that is
  // negative or not sane, or the end of the file. Blank lines are skipped. A table value
  // outside its range is noted and kept.
  virtual bool ReadFromFile(std::FILE* in);
  // The whole block, STORAGECAPACITY to ENDSTORAGECAPACITY; the terrain-model lines
  // only when that option is shown.
  virtual bool WriteToFile(std::FILE* out) const;
  // Whether the chosen method has its input, every value of its table in its range, an
  // elevation that rises from point to point and a volume that never falls; the first thing
  // missing, outside or falling is shown in a warning when showMessages is set.
  virtual bool CheckInput(bool showMessages) const;
  // The message that refuses to compute while the storage type read from a file lies
  // outside its list; empty when it does not.
  std::string ChoiceOutOfList() const;
  // The message that refuses to route through the curves: the storage type outside its
  // list, else the TableProblem of the table the method builds from; empty when the curves
  // can be routed through.
  std::string Refusal() const;

  std::vector<double> GetElevationCurve() const { return m_elevationCurve; }
  std::vector<double> GetStorageCurve() const { return m_storageCurve; }

  int m_numPoints = 20;
  int m_storageType = kKnownVolume;
  int m_changedCurve = 1;
  bool m_showDemOption = false;
  bool m_demOptionReadOnly = false;
  double m_demTopElevation = 0.0;  // ft; edited and saved, not used by the build
  EKnownGeometryCalcs m_knownGeometry;
  XYSeries::EXYSeries m_xyVolume;        // x elevation (ft), y volume (ac-ft)
  XYSeries::EXYSeries m_xyArea;          // x elevation (ft), y area (acres)
  std::vector<double> m_elevationCurve;  // ft
  std::vector<double> m_storageCurve;    // ac-ft

 private:
  void BuildFromVolumeTable();
  void BuildFromAreaTable();
  void BuildFromGeometry();
  bool CheckGeometryInput(bool showMessages) const;
  bool CheckTableInput(bool showMessages) const;
  // VolumeTableProblem or AreaTableProblem of the table the method builds from (the
  // terrain model's volumes too); empty for the geometry.
  std::string TableProblem() const;
};

// Why an elevation-volume table is no storage curve: an elevation that does not rise from
// the point before, or a volume that falls as the elevation rises (with incremental data, a
// rise of 0 or less, an increment below 0); empty when there is neither, or while every point
// holds 0 (nothing entered yet). The first point that does either is named.
std::string VolumeTableProblem(const XYSeries::EXYSeries& table);
// Why an elevation-area table is no storage curve: an elevation that does not rise from the
// point before, named as VolumeTableProblem names it; empty when every elevation rises.
std::string AreaTableProblem(const XYSeries::EXYSeries& table);

}  // namespace StorageCapCalcs
