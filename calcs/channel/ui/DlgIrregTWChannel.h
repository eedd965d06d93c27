// The editor of a user-defined cross section: its ground points (station, elevation)
// and the Manning's n of each segment in a grid, its slope and point count, the import
// of a tailwater file and a plot of the section. Edits working lists; the caller's
// cross section changes only on an OK that passes the n check.
#pragma once

#include <string>
#include <vector>

#include "calcs/channel/IrregularChannelData.h"
#include "kit/DialogPlots.h"
#include "kit/TypedFields.h"
#include "tavikutil/DialogTavik.h"

class CSpreadSheetTavik;
class QLabel;
class QLineEdit;
class QPushButton;
class EPlot;

namespace Tailwater {

class CDlgIrregTWChannel : public CDialogTavik {
  Q_OBJECT

 public:
  // Control ids.
  enum : int {
    kPlot = 1015,
    kNumPoints = 1000,
    kSlope = 1001,
    kGrid = 1019,
    kImport = 1112,
    kSlopeUnit = 1120,
  };
  static constexpr int kMinPoints = 3;
  static constexpr int kMaxPoints = 9999;

  CDlgIrregTWChannel(ChannelCalcs::ETailwaterChannel& record, QWidget* parent);
  ~CDlgIrregTWChannel() override;

  // Takes the record's slope and its cross section's points as the working values.
  void SetData(ChannelCalcs::ETailwaterChannel& record);
  void accept() override;

  // Fills the working values from a tailwater file; false (nothing changed) when the
  // file cannot be read or holds no usable section.
  bool ImportFile(const std::string& path);
  // Opens a plot window of the working section, in place of the one open already; an open
  // plot is redrawn whenever the points change.
  EPlot* OnPlot();

 protected:
  void OnInitDialog() override;
  virtual void FillGrid();
  virtual void SetCellData();
  virtual bool StoreCellValue(int row, int column);

 private:
  void OnEndEditGrid(int row, int column);
  void OnChangeNumPoints();
  // The count typed, once typed: refused outside its range, asked before it drops points.
  void OnNumPointsEntered();
  void ResizePoints(int count);
  void OnImport();
  void ShowSlope(double slope);
  void ShowPointCount();
  void SetPointCell(int row, int column, double value, int precision);
  void RedrawOpenPlot();
  // The first value a point lacks, named with its point; empty when every point has its
  // station, elevation and (but the last) n.
  std::string MissingValue() const;
  // The section as OK hands it back: the slope typed and the points of the grid.
  ChannelCalcs::EIrregularChannelData ShownSection() const;

  ChannelCalcs::ETailwaterChannel* m_record = nullptr;
  CSpreadSheetTavik* m_grid = nullptr;
  QLineEdit* m_numPoints = nullptr;
  CEditTavikFloat* m_slope = nullptr;
  QLabel* m_slopeUnit = nullptr;
  QPushButton* m_import = nullptr;
  CTypedFields m_fields;
  CDialogPlots m_plots;
  double m_shownSlope = 0.0;         // ft/ft
  std::vector<double> m_stations;    // ft
  std::vector<double> m_elevations;  // ft
  std::vector<double> m_mannings;
  int m_count = 0;
  bool m_filling = false;
};

// Runs the editor on the record; true after OK, when the record's cross section holds
// the edited slope, points and n values. After Cancel the record is as it was.
bool EditIrregularChannel(ChannelCalcs::ETailwaterChannel& record, QWidget* parent = nullptr);

}  // namespace Tailwater
