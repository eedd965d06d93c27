#include "core/ProjectCalcGuard.h"

#include "core/KorvaneProject.h"

namespace KorvaneProject {

using ZovCalcs::EZovCalcs;

namespace {

// The list index of the object; -1 when it is no longer in the project.
int IndexOf(const EZovCalcs* calc) {
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    if (EKorvaneProject::GetCalcAt(i) == calc) {
      return i;
    }
  }
  return -1;
}

}  // namespace

EProjectCalcGuard::EProjectCalcGuard() : m_currentIndex(EKorvaneProject::GetCurrentCalcIndex()) {
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    EZovCalcs* calc = EKorvaneProject::GetCalcAt(i);
    m_snapshots.push_back({calc, calc->Clone()});
  }
}

bool EProjectCalcGuard::TakeValuesBack(const Snapshot& snapshot) {
  // The pointer alone could name a new analysis made at a deleted one's address; the
  // GUID tells them apart. The object is only looked at once it is found in the list.
  return IndexOf(snapshot.calc) >= 0 && snapshot.calc->GetGuid() == snapshot.copy->GetGuid() &&
         snapshot.calc->AssignFrom(*snapshot.copy);
}

bool EProjectCalcGuard::IsSnapshotted(const EZovCalcs* calc) const {
  for (const Snapshot& snapshot : m_snapshots) {
    if (snapshot.calc == calc) {
      return true;
    }
  }
  return false;
}

void EProjectCalcGuard::Restore() {
  // The tree hears of the restored list once.
  EKorvaneProject::ListChangeBatch batch;
  // The values come back before the list changes: every list change lets the analyses
  // find their sources again, and a restored reference must find its own source there.
  std::vector<bool> present;
  for (const Snapshot& snapshot : m_snapshots) {
    present.push_back(TakeValuesBack(snapshot));
  }
  // An analysis that is gone comes back right after the one before it in the
  // snapshot, which is in the list by then.
  for (std::size_t i = 0; i < m_snapshots.size(); ++i) {
    if (!present[i]) {
      Snapshot& snapshot = m_snapshots[i];
      std::unique_ptr<EZovCalcs> revived = snapshot.copy->Clone();
      snapshot.calc = revived.get();
      const int at = i == 0 ? 0 : IndexOf(m_snapshots[i - 1].calc) + 1;
      EKorvaneProject::InsertCalc(at, std::move(revived));
    }
  }
  for (int i = EKorvaneProject::GetNumCalcs() - 1; i >= 0; --i) {
    if (!IsSnapshotted(EKorvaneProject::GetCalcAt(i))) {
      EKorvaneProject::DeleteCalc(i);
    }
  }
  EKorvaneProject::SetCurrentCalcIndex(m_currentIndex);
  EKorvaneProject::RefreshProjectTree();
}

}  // namespace KorvaneProject
