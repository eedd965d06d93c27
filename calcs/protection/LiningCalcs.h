// The channel lining design analysis: one channel, four lining types, and the
// iteration of the lining's Manning's n against the channel's flow depth. The channel
// is the analysis's own or a channel analysis of the project, and either is only ever
// read: every compute works on a copy of the selected channel, which keeps the lining's
// n and the flow at it, so that the channel's entered n is never replaced by a solver's.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningGabion.h"
#include "calcs/protection/LiningRECP.h"
#include "calcs/protection/LiningRiprap.h"
#include "calcs/protection/LiningVegetation.h"
#include "core/CopyableCalc.h"

namespace LiningCalcs {

struct ChannelShape;
struct ChannelFlowValues;

enum LiningType : int { RIPRAP = 0, VEGETATION = 1, RECP = 2, GABION = 3, LINING_TYPE_COUNT };

// SELCHANNEL values below the project's channels.
inline constexpr int kOwnChannel = 0;
inline constexpr int kNewChannel = 1;
inline constexpr int kFirstProjectChannel = 2;

class ELiningCalcs : public ZovCalcs::ECopyableCalc<ELiningCalcs> {
 public:
  ELiningCalcs();

  bool Compute() override;
  bool WriteToFile(std::FILE* out) const override;
  bool ReadFromFile(std::FILE* in) override;
  void ResolveProjectReferences() override;
  virtual bool CheckSelectedLining();

  void SetDefaults();
  // Hands the selected channel over, then iterates n and depth until they agree. On
  // failure the selected lining's results are 0, the linings hold the channel as handed
  // over (not the last trial) and false is returned; unless quiet, a message says why.
  bool ComputeData(const bool& quiet);
  // Takes a fresh copy of the selected channel, computes it and hands its values to
  // all four linings.
  void TransferChannelGeometry();

  double GetLiningManningsN();
  double GetLiningDepth();
  double GetLiningFlow();
  void SetUseBathurst(const bool& use);
  double ComputeSelectedLining(const bool& quiet);
  double ComputeSelectedLining();
  void SetGeometryComputed(const bool& computed);

  // Manning's n of the selected channel: of the compute copy once one is held.
  double GetChannelManningsN();
  // The compute copy takes the n (with OVERRIDE when it uses a lining, and in every
  // station of a cross section).
  void ApplyManningsNToChannel(const double& n);
  void SetChannelManningsN();
  bool RecomputeChannel();
  void CopySelectedChannel();
  // The project index of the selected channel analysis, found by its GUID; -1 when
  // there is none.
  int GetSelectedChannelIndex();

  // The message that refuses to compute while the lining type, or a code of the selected
  // lining, read from a file lies outside its list; empty when none does.
  std::string ChoiceOutOfList();
  int GetLiningType() const { return m_liningType; }
  void SetLiningType(int type) { m_liningType = type; }
  int GetSelMethod() const { return m_selMethod; }
  void SetSelMethod(int method) { m_selMethod = method; }
  int GetSelChannel() const { return m_selChannel; }
  // A new choice forgets the GUID of the previous one.
  void SetSelChannel(int selection);
  const std::string& GetSelChannelGuid() const { return m_selChannelGuid; }

  ELiningRiprap& Riprap() { return m_riprap; }
  ELiningVegetation& Vegetation() { return m_vegetation; }
  ELiningRECP& Product() { return m_recp; }
  ELiningGabion& Gabion() { return m_gabion; }
  ChannelCalcs::EChannelCalcs& OwnChannel() { return m_channel; }
  const ChannelCalcs::EChannelCalcs& OwnChannel() const { return m_channel; }
  // The copy of the selected channel that the last hand-over took, if any.
  const std::optional<ChannelCalcs::EChannelCalcs>& ComputeChannel() const {
    return m_computeChannel;
  }

 private:
  static const KeywordCards::CardTable<ELiningCalcs>& Cards();
  ELiningBaseCalcs* SelectedLining();
  void HandOverChannel();
  void GiveChannelToLinings(const ChannelShape& shape, const ChannelFlowValues& flowValues);
  void TransferChannelGeometry(bool quiet);
  enum IterationOutcome { kSettled, kNoInput, kNoTrialFlow, kNotSettled };
  IterationOutcome IterateNAndDepth();
  // Why the iteration ended without results, in words for the user; empty when the
  // selected lining has none to give.
  std::string FailureReason(IterationOutcome outcome);
  bool RunPass(int maxIterations, double depthPenalty, double exitTolerance, double startDepth,
               double& lastFlow, double& depthMove);
  int ResolveChannel(bool quiet);

  int m_liningType = RIPRAP;
  int m_selMethod = 0;
  int m_selChannel = kOwnChannel;
  std::string m_selChannelGuid;
  KeywordCards::GuidCardRead m_selChannelGuidRead;
  ELiningRiprap m_riprap;
  ELiningVegetation m_vegetation;
  ELiningRECP m_recp;
  ELiningGabion m_gabion;
  ChannelCalcs::EChannelCalcs m_channel;
  ChannelCalcs::EChannelCalcs m_workChannel;
  std::optional<ChannelCalcs::EChannelCalcs> m_computeChannel;
};

}  // namespace LiningCalcs
