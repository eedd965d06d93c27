// The frame that the lining and riprap dialogs share: a working copy of the analysis
// (a project analysis at its index, or one the caller holds at -1), the guard whose
// Restore puts back on Cancel every project analysis that a source button changed or
// added, and the grid of the analysis's page, rebuilt once each written edit has ended.
#pragma once

#include <functional>

#include "core/ProjectCalcGuard.h"
#include "kit/DeferredGridRefill.h"
#include "kit/SavedRecord.h"
#include "kit/WrittenEditWatch.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/DialogTavik.h"
#include "tavikutil/SpreadSheetTavik.h"

template <typename Calc>
class CProtectionGridDialog : public CDialogTavik {
 public:
  static constexpr int kGridId = 1014;

  const Calc& WorkingCopy() const { return m_calc; }
  CSpreadSheetTavik* Grid() const { return m_grid; }

 protected:
  // written: a value of the grid's value column was written and its edit has ended.
  CProtectionGridDialog(unsigned templateId, const Calc& calc, int index, QWidget* parent,
                        CWrittenEditWatch::Handler written)
      : CDialogTavik(templateId, parent),
        m_calc(calc),
        m_index(index),
        m_grid(new CSpreadSheetTavik(this)),
        m_refill(m_grid, [this] { FillGrid(); }),
        m_edits(m_grid, std::move(written)) {
    SetControlId(m_grid, kGridId);
    WatchRecord([this] { return SavedRecord::WithProject(m_calc); });
    // The columns are fitted to the grid's width as a page is filled, before the rows it
    // adds would show a vertical scroll bar; one always shown keeps that width true.
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }

  // Computes the working copy and rebuilds the grid.
  virtual void FillGrid() = 0;

  void OnCancel() override { m_guard.Restore(); }

  Calc m_calc;
  int m_index;
  // What the project held when the dialog opened; Cancel puts it back.
  KorvaneProject::EProjectCalcGuard m_guard;
  CSpreadSheetTavik* m_grid;
  CDeferredGridRefill m_refill;

 private:
  CWrittenEditWatch m_edits;
};
