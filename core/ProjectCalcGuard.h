// Lets a dialog that may create or change other analyses of the project while it is
// open (a new channel for a lining, a source's values for a time of concentration) put
// the project's analyses back as they were when it opened, so that Cancel cancels.
#pragma once

#include <memory>
#include <vector>

#include "core/ZovCalcs.h"

namespace KorvaneProject {

class EProjectCalcGuard {
 public:
  // Takes a copy of every analysis of the project and the current index.
  EProjectCalcGuard();
  EProjectCalcGuard(const EProjectCalcGuard&) = delete;
  EProjectCalcGuard& operator=(const EProjectCalcGuard&) = delete;

  // Puts the project back as it was when the guard was made: each analysis takes its
  // copy's values back in the same object (so pointers held elsewhere stay good), an
  // analysis deleted meanwhile comes back at its place as a copy with its GUID (a
  // dialog should not delete one, but references find it again by that GUID), the
  // analyses added meanwhile are deleted, the current index is set back, and the
  // project tree is refreshed. May be called more than once.
  void Restore();

 private:
  struct Snapshot {
    ZovCalcs::EZovCalcs* calc;                  // the project's object
    std::unique_ptr<ZovCalcs::EZovCalcs> copy;  // its values when the guard was made
  };

  // Puts the copy's values into the object when it is still in the project; false when
  // it is gone.
  static bool TakeValuesBack(const Snapshot& snapshot);
  bool IsSnapshotted(const ZovCalcs::EZovCalcs* calc) const;

  std::vector<Snapshot> m_snapshots;  // in list order
  int m_currentIndex;
};

}  // namespace KorvaneProject
