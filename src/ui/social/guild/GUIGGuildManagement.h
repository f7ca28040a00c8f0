#pragma once
// The management window's part: the guild's level, points and settings and
// the actions of masters and vice masters (free join, applications, expelling,
// the emblem, vice masters, hand-over, level-up, disbanding). It loads in a
// chain on the guild model's refresh list: GUILD_INFO, then GUILD_JOIN_LIST,
// then it waits idle, and every later refresh reloads both. The grade checks
// here only shape the buttons; the server decides every action.

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "net/protocol/GGuildData.h"
#include "ui/framework/GUIWndBase.h"

class GUIGGuildPopup_EmblemChange;
class GUIGGuildPopup_MemberList;
class GUIGuildMarkIconBase;
class GUIKavraFont;
class GUINewMark;

class GUIGGuildManagement : public GUIWndBase {
 public:
  engine::Ref<engine::GameObject> MarkPos;
  engine::Ref<GUIKavraFont> FreeJoin;
  engine::Ref<GUIKavraFont> Name;
  engine::Ref<GUIKavraFont> ExistKavra;
  engine::Ref<GUIKavraFont> Score;
  engine::Ref<GUIKavraFont> PrevLevel;
  engine::Ref<GUIKavraFont> NextLevel;
  engine::Ref<GUIKavraFont> CurrentGuildScore;
  engine::Ref<GUIKavraFont> NextRequireGuildScore;
  engine::Ref<GUIKavraFont> NextRequiregold;
  engine::Ref<GUINewMark> JoinListNewBtn;
  engine::Ref<GUINewMark> GuildLevelUpNewBtn;
  engine::Ref<engine::GameObject> Btn_FreeJoinArrow;
  engine::Ref<engine::GameObject> FreeJoinOn;
  engine::Ref<engine::GameObject> EmblemChangeOn;
  engine::Ref<engine::GameObject> EmblemChangeOff;
  engine::Ref<engine::GameObject> SubMasterChangeOn;
  engine::Ref<engine::GameObject> SubMasterChangeOff;
  engine::Ref<engine::GameObject> LeaderChangeOn;
  engine::Ref<engine::GameObject> LeaderChangeOff;
  engine::Ref<engine::GameObject> DisbandOn;
  engine::Ref<engine::GameObject> DisbandOff;
  engine::Ref<engine::GameObject> LevelupOn;
  engine::Ref<engine::GameObject> LevelupOff;
  engine::Ref<GUIGGuildPopup_MemberList> m_MemberListWindow;
  engine::Ref<GUIGGuildPopup_EmblemChange> m_EmblemChangeWindow;
  BOOST_DESCRIBE_CLASS(GUIGGuildManagement, (),
                       (MarkPos, FreeJoin, Name, ExistKavra, Score, PrevLevel, NextLevel, CurrentGuildScore,
                        NextRequireGuildScore, NextRequiregold, JoinListNewBtn, GuildLevelUpNewBtn, Btn_FreeJoinArrow,
                        FreeJoinOn, EmblemChangeOn, EmblemChangeOff, SubMasterChangeOn, SubMasterChangeOff,
                        LeaderChangeOn, LeaderChangeOff, DisbandOn, DisbandOff, LevelupOn, LevelupOff,
                        m_MemberListWindow, m_EmblemChangeWindow),
                       (), ())

  std::shared_ptr<GGuildData> m_Data;
  engine::Ref<GUIGuildMarkIconBase> Icon;

  void onShow(const ObjectArray& Param) override;
  void onClose() override;

  void ShowPopup();
  void RecvInitializeStep2();
  void RecvInitialize();
  void Initialize();
  bool CanCloseUI();
  void SetOnlyMasterButton(bool IsMaster);
  void SetLevelUpInfomation();

  void OnToggleFreeJoin();
  void On_ManageJoinList();
  void On_ManageMemberList();
  void On_ChangeEmblem();
  void On_SubMasterCommission();
  void On_ChangeMasterCommission();
  void On_GuildDisband();
  void On_GuildLevelUp();
  void On_CloseSubWindow();

  // The follow-ups of the popup buttons, once the guild has been read again.
  void ManagementMemberList();
  void ChangeEmblem();
  void SubMasterCommission();
  void ChangeMasterCommission();

 private:
  template <void (GUIGGuildManagement::*M)()>
  engine::Action Step() {
    return engine::Action::Bind(this, M);
  }
  // Removes the step from the refresh list.
  template <void (GUIGGuildManagement::*M)()>
  void Unsubscribe();
  template <void (GUIGGuildManagement::*M)()>
  void AskGuildThen();
  void CloseMemberList();
  void CloseEmblem();
};
