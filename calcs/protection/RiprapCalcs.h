// The riprap analysis of a project: one calculator of each riprap structure, its own
// channel and weir calculators, and the choice of the structure to design. Channel values
// come from its own channel or from a channel analysis of the project and are handed down
// to every structure; a project analysis is read, never changed.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/protection/FilterCalcs.h"
#include "calcs/protection/RiprapAbutment.h"
#include "calcs/protection/RiprapBendwaySpursWeirs.h"
#include "calcs/protection/RiprapBottomlessCulvert.h"
#include "calcs/protection/RiprapCheckDamsDrop.h"
#include "calcs/protection/RiprapCulvertApron.h"
#include "calcs/protection/RiprapEmbankment.h"
#include "calcs/protection/RiprapPier.h"
#include "calcs/protection/RiprapRevetment.h"
#include "calcs/protection/RiprapSpur.h"
#include "calcs/protection/RiprapWaveAttack.h"
#include "core/CopyableCalc.h"
#include "core/LostSource.h"
#include "core/ValueRange.h"

namespace RiprapCalcs {

// Manning's n of the n-th (from 0) channel analysis of the project; 0 when there is none.
double GetProjectChannelManningsN(int n);

class ERiprapCalcs : public ZovCalcs::ECopyableCalc<ERiprapCalcs> {
 public:
  // Structure types, numbered as every switch on them numbers them.
  enum StructureType : int {
    REVETMENT = 0,
    PIER = 1,
    ABUTMENT = 2,
    SPUR = 3,
    EMBANKMENT = 4,
    CULVERT_APRON = 5,
    BOTTOMLESS_CULVERT = 6,
    WAVE_ATTACK = 7,
    CHECK_DAMS_DROP = 8,
    BENDWAY = 9,
  };
  // SELCHANNEL and SELWEIR: the own calculator, none, then the project's from 2 on.
  static constexpr int kOwnSource = 0;
  static constexpr int kNoSource = 1;
  static constexpr int kFirstProjectSource = 2;

  ERiprapCalcs();

  // ComputeData with messages, then a warning naming each taken input that differs from
  // what its source now gives.
  bool Compute() override;
  bool WriteToFile(std::FILE* out) const override;
  bool ReadFromFile(std::FILE* in) override;

  // Finds the project channel and weir again by their GUIDs (after a project was read
  // and whenever the list changes); one that is gone gives way to the own data, with a
  // warning.
  void ResolveProjectReferences() override;
  bool TakesProjectAnalyses() const override { return true; }

  // The structure's computation, then the channel's and the filter design's; quiet
  // suppresses message boxes. The result is the structure's.
  bool ComputeData(const bool& quiet);
  // The input check of the chosen structure; false for a type without one.
  bool CheckSelectedStructure() const;
  // Whether the chosen structure's design ends in a riprap class, from which a filter can
  // be designed: every structure but the check dams and the bendway structures.
  bool DesignsRiprapClass() const;
  // The message naming the first value of the chosen structure, as its present choices use
  // them, that lies outside its range, else outside the limits its other inputs set; empty
  // when all lie in theirs.
  std::string ValueRangeProblem() const;
  int GetSelectedRiprapClassIndex() const;

  // List indexes of the project channel and weir in use; -1 when there is none.
  int GetSelectedChannelIndex();
  int GetSelectedWeirIndex();
  void SetChannelComputed(bool computed);
  void SetWeirComputed(bool computed);
  double GetStructureManningsN() const;
  double GetStructureDepth() const;
  // The embankment's overtopping length (ft), discharge (cfs), weir coefficient and
  // computed head over the crest (ft) when it is the chosen structure; 0 otherwise.
  double GetEmbankmentOvertopLength() const;
  double GetEmbankmentTotalDischarge() const;
  double GetEmbankmentWeirCoeff() const;
  double GetEmbankmentOvertopHead() const;
  // Manning's n of the selected channel; 0 without one.
  double GetChannelManningsN();
  // The own channel takes n (and overrides its lining's n); a project channel is not
  // changed.
  void OverrideChannelManningsN(double n);
  void SetChannelManningsN();
  bool IsChannelSupercritical();
  double GetChannelPipeDiameter();
  // The selected channel's input and hydraulics to every structure.
  void TransferChannelValues();
  // The selected channel computed with the structure's n, then its values handed down.
  bool ComputeSelectedChannel();
  // The selected weir's length, coefficient, head and flow to the embankment, and whether it
  // has a crest (HandedWeirHasCrest); a project weir is computed as a copy.
  void TransferWeirValues();
  // The embankment's crest values into the selected weir, before that weir is edited.
  void TransferEmbankmentToWeir();
  // The embankment's head and flow into the weir given, and its length and coefficient into
  // a weir with a crest.
  void TransferEmbankmentToWeir(WeirCalcs::EWeirCalcs& weir) const;

  // The structure chosen by the type; null for a type that this build does not compute.
  ERiprapBaseCalcs* SelectedStructure();
  const ERiprapBaseCalcs* SelectedStructure() const;
  int GetStructureType() const { return m_structureType; }
  void SetStructureType(int type) { m_structureType = type; }
  int GetSelMethod() const { return m_selMethod; }
  void SetSelMethod(int method) { m_selMethod = method; }
  int GetSelChannel() const { return m_selChannel; }
  // A new choice forgets the GUID of the previous one.
  void SetSelChannel(int selection);
  int GetSelWeir() const { return m_selWeir; }
  void SetSelWeir(int selection);
  const std::string& GetSelChannelGuid() const { return m_selChannelGuid; }
  const std::string& GetSelWeirGuid() const { return m_selWeirGuid; }
  bool IsChannelComputed() const { return m_channelComputed; }
  bool IsWeirComputed() const { return m_weirComputed; }
  // The type (`ChannelCalcs::ChannelType`) of the channel whose values were last handed
  // down; -1 when none was.
  int GetHandedChannelType() const { return m_handedChannelType; }
  // Whether the weir whose values were last handed down has a crest length, so that its
  // length and coefficient belong to Q = C L H^1.5 as the embankment's do; a V-notch's
  // coefficient belongs to Q = C H^2.5. False when none was handed down.
  bool HandedWeirHasCrest() const { return m_handedWeirHasCrest; }
  // Whether the embankment's total discharge was taken from the channel, not the weir.
  bool IsDischargeFromChannel() const { return m_dischargeFromChannel; }
  void SetDischargeFromChannel(bool fromChannel) { m_dischargeFromChannel = fromChannel; }
  // Why the channel's (weir's) position, read from an older file with no GUID beside it, names
  // no analysis of the project; empty while it names one or a choice before them.
  std::string ChannelPositionProblem() const;
  std::string WeirPositionProblem() const;
  // Why the channel (weir) no longer gives the values taken from it: it was deleted, its
  // position as read named nothing; empty while neither stands.
  std::string ChannelGoneReason() const;
  std::string WeirGoneReason() const;
  // A position read from an older file that names no channel or weir becomes the analysis's own
  // data, what the channel or weir fed kept and marked as its source gone, naming that position
  // as read: a save then reads back clean.
  void SettlePositionsNamingNothing();
  // Whether the project channel (weir) that values were taken from was deleted: the
  // analysis fell back to its own data, and what it took stands without a source until
  // another is chosen or its values are taken anew.
  bool IsChannelSourceDeleted() const { return m_channelSourceDeleted; }
  bool IsWeirSourceDeleted() const { return m_weirSourceDeleted; }
  void ClearChannelSourceDeleted() { m_channelSourceDeleted = false; }
  void ClearWeirSourceDeleted() { m_weirSourceDeleted = false; }
  bool TakesFrom(const std::string& guidText) const override;
  // The cards of each source the analysis can take.
  static std::vector<KorvaneProject::SourceLinkCards> SourceLinks();
  // The project channel or weir in use is being deleted: the analysis takes a copy of it as its
  // own, so that what it hands down stands, and what it took is marked as no longer given.
  void SourceDeleted(const std::string& guidText) override;

  ERiprapRevetment& Revetment() { return m_revetment; }
  ERiprapPier& Pier() { return m_pier; }
  ERiprapAbutment& Abutment() { return m_abutment; }
  ERiprapSpur& Spur() { return m_spur; }
  ERiprapEmbankment& Embankment() { return m_embankment; }
  ERiprapCulvertApron& CulvertApron() { return m_culvertApron; }
  ERiprapBottomlessCulvert& BottomlessCulvert() { return m_bottomlessCulvert; }
  ERiprapWaveAttack& WaveAttack() { return m_waveAttack; }
  ERiprapBendwaySpursWeirs& Bendway() { return m_bendway; }
  ERiprapCheckDamsDrop& CheckDamsDrop() { return m_checkDamsDrop; }
  FilterCalcs::EFilterCalcs& Filter() { return m_filter; }
  ChannelCalcs::EChannelCalcs& Channel() { return m_channel; }
  WeirCalcs::EWeirCalcs& Weir() { return m_weir; }
  const ERiprapRevetment& Revetment() const { return m_revetment; }
  const ERiprapPier& Pier() const { return m_pier; }
  const ERiprapAbutment& Abutment() const { return m_abutment; }
  const ERiprapSpur& Spur() const { return m_spur; }
  const ERiprapEmbankment& Embankment() const { return m_embankment; }
  const ERiprapCulvertApron& CulvertApron() const { return m_culvertApron; }
  const ERiprapBottomlessCulvert& BottomlessCulvert() const { return m_bottomlessCulvert; }
  const ERiprapWaveAttack& WaveAttack() const { return m_waveAttack; }
  const ERiprapBendwaySpursWeirs& Bendway() const { return m_bendway; }
  const ERiprapCheckDamsDrop& CheckDamsDrop() const { return m_checkDamsDrop; }

 private:
  // All ten structures, in type order: every one receives the channel values.
  std::vector<ERiprapBaseCalcs*> AllStructures();

  // The list index of the project analysis that the selection names, found by its GUID
  // when one is stored (the selection follows it), else by position (its GUID is taken).
  // A stored GUID that names nothing falls back to the own data with a warning, unless
  // quiet; -1 when the selection names no project analysis.
  int ResolveSource(int& selection, std::string& guid, int typeId, bool quiet);
  // The project channel in use; null when there is none.
  const ChannelCalcs::EChannelCalcs* ProjectChannel();
  // Computes the channel quietly and hands its values down; false when it fails.
  bool TransferFrom(ChannelCalcs::EChannelCalcs& channel);
  void HandDown(const ChannelCalcs::EChannelCalcs* channel);
  static const KeywordCards::CardTable<ERiprapCalcs>& Cards();
  // The chosen structure's computation and the channel step after it.
  bool ComputeStructure(const bool& quiet);
  // A value the chosen structure uses, its card and its range.
  struct RangedValue {
    const char* keyword;
    ValueRanges::ValueRange range;
    double value;
    double held;  // what the card holds
  };
  std::vector<RangedValue> RangedValues() const;
  // A value read outside its range is kept and noted.
  void NoteValuesOutOfRange() const;

  int m_structureType = REVETMENT;
  bool m_channelComputed = false;
  bool m_weirComputed = false;
  int m_handedChannelType = -1;
  bool m_handedWeirHasCrest = false;
  bool m_dischargeFromChannel = false;
  bool m_channelSourceDeleted = false;
  bool m_weirSourceDeleted = false;
  // The positions as read that named no channel (weir), while the analysis takes its own data
  // in their place; none after a deletion.
  int m_lostChannelPosition = KorvaneProject::kNoPositionAsRead;
  int m_lostWeirPosition = KorvaneProject::kNoPositionAsRead;
  int m_selMethod = 0;
  int m_selChannel = kOwnSource;
  int m_selWeir = kOwnSource;
  std::string m_selChannelGuid;
  std::string m_selWeirGuid;
  KeywordCards::GuidCardRead m_selChannelGuidRead;
  KeywordCards::GuidCardRead m_selWeirGuidRead;
  KeywordCards::GuidCardRead m_selChannelRead;
  KeywordCards::GuidCardRead m_selWeirRead;
  KeywordCards::GuidCardRead m_ownChannelGuidRead;
  KeywordCards::GuidCardRead m_ownWeirGuidRead;
  ERiprapRevetment m_revetment;
  ERiprapPier m_pier;
  ERiprapAbutment m_abutment;
  ERiprapSpur m_spur;
  ERiprapEmbankment m_embankment;
  ERiprapCulvertApron m_culvertApron;
  ERiprapBottomlessCulvert m_bottomlessCulvert;
  ERiprapWaveAttack m_waveAttack;
  // Declared before the check dams although its type number is the higher one.
  ERiprapBendwaySpursWeirs m_bendway;
  ERiprapCheckDamsDrop m_checkDamsDrop;
  FilterCalcs::EFilterCalcs m_filter;
  ChannelCalcs::EChannelCalcs m_channel;
  WeirCalcs::EWeirCalcs m_weir;
};

// True while the check dam is chosen, false while the stilling basin is.
bool IsCheckDam(const ERiprapCalcs& calc);

}  // namespace RiprapCalcs
