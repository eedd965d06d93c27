// The outflow structure dialog of a detention basin: the structures by name in a list,
// the parameters of the selected one in a grid below (one page per kind: known
// discharge, weir, outlet, standpipe, riser), buttons that add and delete structures,
// and the weir editor of a weir. It edits its own copy of the set; only OK, after the
// set's check, computes the copy and writes it into the caller's set. Values are
// stored in U.S. customary units and shown in SI when the project is.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calcs/hydrology/DischargeData.h"
#include "core/InputField.h"
#include "kit/DeferredGridRefill.h"
#include "kit/GridInputRows.h"
#include "tavikutil/DialogTavik.h"

class CSpreadSheetTavik;
class QListWidget;
class QPushButton;

namespace DischargeDlg {

// What a row of the structure grid edits.
enum class RowField {
  kNone,
  kName,
  kNumPoints,
  kWeirType,
  kOutletType,
  kHoleShape,
  kInput,  // a declared input of the structure
};

class CDlgDischarge : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 4563;
  // Control ids.
  static constexpr int kStructureListId = 11;
  static constexpr int kAddWeirId = 12;
  static constexpr int kAddStandPipeId = 14;
  static constexpr int kDeleteId = 15;
  static constexpr int kAddKnownDischargeId = 16;
  static constexpr int kAddRiserId = 17;
  static constexpr int kWeirEditorId = 30;
  static constexpr int kGridId = 1162;

  // target: the caller's set, changed only by OK.
  explicit CDlgDischarge(DischargeCalcs::EDischargeData* target, QWidget* parent = nullptr);

  CSpreadSheetTavik* Grid() const { return m_grid; }
  QListWidget* StructureList() const { return m_list; }
  // The rows of the current structure's declared inputs.
  const GridInputRows& InputRows() const { return m_inputRows; }

 protected:
  void OnInitDialog() override;
  // OK checks the set (the first incomplete structure's message keeps the dialog open),
  // computes it and writes it into the target.
  void accept() override;

 private:
  using Field = RowField;

  void FillStructureList();
  // Rebuilds the grid for the current structure.
  void ShowStructurePage();
  void FillKnownDischargePage(int& row);
  // A weir's, outlet's, standpipe's or riser's page: its name, its type's choice (edited
  // as the field) and the rows its type routes with.
  template <typename Kind>
  void FillStructurePage(int& row, Field typeField);
  // The row of the current structure's declared input, as the paper prints it.
  template <typename Kind>
  void AddInputRow(int& row, const KeywordCards::InputField<Kind>& input);
  void AddChoiceRow(int& row, const char* label, const std::vector<std::string>& options,
                    int selected, Field field);
  // Records what the row edits and what its value cell shows.
  void NoteRow(int row, Field field);

  void OnSelectStructure();
  // Appends the structure, makes it current and names it from the pattern with the new
  // number of structures.
  void AddStructure(std::unique_ptr<DischargeCalcs::EDischargeCalc> calc, const char* pattern);
  void OnDelete();
  void OnWeirEditor();
  void OnGridButton(int row, int column);
  void OnDefineKnownDischarge();
  void OnGridEndEdit(int row, int column);
  // A drop-down list of the page changed: true when it was one.
  bool OnChoiceEdited(Field field, long position);

  DischargeCalcs::EDischargeData* m_target;
  DischargeCalcs::EDischargeData m_data;
  QListWidget* m_list;
  CSpreadSheetTavik* m_grid;
  QPushButton* m_delete = nullptr;
  QPushButton* m_weirEditor = nullptr;
  CDeferredGridRefill m_refill;
  // By grid row: what the row edits, the text its value cell showed (an edit that leaves
  // it keeps the stored value exactly) and, for a declared input, what takes a number typed
  // in it.
  struct RowInfo {
    Field field = Field::kNone;
    std::string shown;
    std::function<void(double shown)> take;
  };
  std::vector<RowInfo> m_rows;
  GridInputRows m_inputRows;
};

}  // namespace DischargeDlg
