/*
 * Shows the left side of the stage entry: the NPC or portal preview, the player's portrait and the
 * companion slots. m_MemberDatas holds the companions, and ChangeMemberDataWithOutUpdate keeps it
 * in step with the lobby's members while SetData draws it. Both Initialize overloads set their
 * target and go through InitCommon, which fills the slots from the party first and then from the
 * lobby's saved companions. End drops the preview, the target and the slots, so the next
 * Initialize starts from nothing.
 */
#include "ui/stage/selectlevel/GUISelectLvLeft.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/tables/DBC_Npc_Portal.h"
#include "masterdata/tables/DBC_System_GmCharacter.h"
#include "masterdata/types/Type_EntryMember.h"
#include "masterdata/types/Type_EntryMemberStatus.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/social/GPartyMgr.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "combat/auto/GAutoPlayMgr.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/render3d/GUI3dNpc.h"
#include "ui/framework/render3d/GUI3dPortal.h"
#include "ui/framework/render3d/GUI3dRenderMgr.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "world/npcs/GNpc.h"
#include "world/npcs/GNpcAnimName.h"
#include "ui/framework/GUIMgr.h"
#include "ui/stage/entry/GUIEntryMember.h"
#include "ui/stage/entry/GUIEntryMemberSelWindow.h"
#include "world/avatar/GAvatar.h"

namespace {
GEntryCommonStageMgr* Lobby() { return GEntryCommonStageMgr::Get(); }
}  // namespace

void GUISelectLvLeft::InitCommon() {
  // The portrait control is set up once and survives later calls of Initialize.
  if (!m_PortraitUICtrl.m_IsInit) m_PortraitUICtrl.Initialize(1);
  m_PortraitPath = GUIPrefab_Ctrl::GetPath(GUIPrefab_Base::eType::Face_Player_SmallSquare);
  BaseMemberSetting(true);
  // Needed for the case without a lobby, where AddAiMember returns before it draws.
  SetData();
  for (const auto& slot : m_MembersUI)
    if (GUIEntryMember* m = slot.Get()) m->Initialize();
}

void GUISelectLvLeft::Initialize(const DBC_Npc* npc) {
  Portal = nullptr;
  Npc = npc;
  // The model is made only while m_Npc3D is empty and is kept until End. If the NPC has no data a
  // warning is logged and the rest of the panel is still filled.
  if (!m_Npc3D && npc)
    if (GUI3dRenderMgr* renders = GUI3dRenderMgr::Get()) {
      if (std::shared_ptr<GNpcData> data = GNpc::IndexToNpcData(npc->ID)) {
        GUI3dNpc* model = renders->AddNpc(data, m_PreviewTexture.Get(), true);
        m_Npc3D.Reset(model);
        if (model) model->ChangeMotion(GNpcAnimName::eAnim::World_UI_Idle, true);
      } else {
        GLog::LogWarning("Can't Find Data. ID :{0}", npc->ID);
      }
    }
  InitCommon();
}

void GUISelectLvLeft::Initialize(const DBC_Npc_Portal* portal) {
  Npc = nullptr;
  Portal = portal;
  if (!m_Potal3D && portal)
    if (GUI3dRenderMgr* renders = GUI3dRenderMgr::Get())
      m_Potal3D.Reset(renders->AddPortal(portal->ID, m_PreviewTexture.Get(), true));
  InitCommon();
}

void GUISelectLvLeft::SetMemberCount() {
  // One is added to the lobby's member count for the player: 2 members read as 3, and no lobby
  // reads as 1.
  if (GUIKavraFont* count = m_MemberCount.Get())
    count->SetText(GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::EntryStage_Entry_PartyCount,
                                                         (Lobby() ? Lobby()->GetMemberCount() : 0) + 1));
}

// With isInit the slots are emptied and filled from the party; without it only companions already
// in a slot get new data, and party members who hold no slot are passed over. Both ways end in
// AddAiMember, which fills what is left.
void GUISelectLvLeft::BaseMemberSetting(bool isInit) {
  SetMemberCount();
  if (isInit) m_MemberDatas.clear();
  const NDGroupUpdate* party = GPartyMgr::IsSafe() ? GPartyMgr::Get()->MyParty().get() : nullptr;
  // While auto play runs the party is ignored, so the slots come from the saved companions alone.
  if (!GAutoPlayMgr::IsRunning() && party && !party->Members.empty()) {
    const uint32_t me = GAvatar::FindPlayerId();
    for (const NDGroupMemberInfo& p : party->Members) {
      // The player has a portrait and name of their own in SetData and takes no companion slot.
      if (p.PlayerId == me) continue;
      GStageEntryMember m;
      m.MemberId = p.PlayerId;
      m.MemberJob = p.Job;
      m.MemberName = p.Name;
      m.MemberType = static_cast<int32_t>(Type_EntryMember::Group);
      m.MemberStatus = static_cast<int32_t>(Type_EntryMemberStatus::None);
      m.MemberArmor = p.AvatarArmor;
      if (isInit) {
        if (m_MemberDatas.size() >= kSlots) continue;  // no slot shows a third companion
        // The empty entry must exist first, because ChangeMemberDataWithOutUpdate ignores an index
        // past the end. Being empty, it also causes no RemoveMember call.
        m_MemberDatas.emplace_back();
        ChangeMemberDataWithOutUpdate(&m, static_cast<int>(m_MemberDatas.size()) - 1);
      } else {
        // Matched by player id, so a companion keeps the same slot when the party data changes.
        for (auto& slot : m_MemberDatas)
          if (slot && slot->MemberId == m.MemberId) *slot = m;
      }
    }
  }
  AddAiMember();
}

// Fills the free slots from the companions the lobby saved, then pads the list with empty entries
// up to kSlots and draws it. With every slot already taken, the saved companions are dropped and
// only the drawing is done.
void GUISelectLvLeft::AddAiMember() {
  GEntryCommonStageMgr* lobby = Lobby();
  if (!lobby) return;
  // The filled slots; a slot that holds nobody does not count.
  auto filled = [this] {
    size_t n = 0;
    for (const auto& m : m_MemberDatas) n += m.has_value();
    return n;
  };
  if (filled() >= kSlots) {
    lobby->ClearLastMember();
    SetData();
    return;
  }
  // Empty entries left by an earlier fill make room for the saved companions.
  std::erase_if(m_MemberDatas, [](const auto& m) { return !m.has_value(); });
  const std::vector<GStageEntryMember>* saved = lobby->GetLastMember();
  // A copy, because the loop below calls AddMember on the same lobby that owns the list; no list
  // is treated as an empty one.
  const std::vector<GStageEntryMember> last = saved ? *saved : std::vector<GStageEntryMember>{};
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  for (const GStageEntryMember& s : last) {
    if (m_MemberDatas.size() >= kSlots) break;
    std::optional<GStageEntryMember> add;
    // An Account companion goes back in just as it was saved.
    if (s.MemberType == static_cast<int32_t>(Type_EntryMember::Account)) {
      add = s;
    } else if (s.MemberType == static_cast<int32_t>(Type_EntryMember::GM) && lobby->CanUseGM() && avatar) {
      // A GM companion is built anew from the table by the player's present level and the saved
      // job, so after a level change it can be another row than the saved one. With no matching
      // row it is left out.
      if (const DBC_System_GmCharacter* gm = DBC_System_GmCharacter::First([&](const DBC_System_GmCharacter& r) {
            return r.Level == avatar->Level && r.Job == s.MemberJob;
          })) {
        GStageEntryMember m;
        m.MemberId = static_cast<uint32_t>(gm->ID);
        m.MemberName = gm->CharacterName();
        m.MemberJob = gm->Job;
        m.MemberArmor = 0;
        m.MemberType = static_cast<int32_t>(Type_EntryMember::GM);
        add = m;
      }
    }
    if (!add) continue;
    m_MemberDatas.emplace_back();
    ChangeMemberDataWithOutUpdate(&*add, static_cast<int>(m_MemberDatas.size()) - 1);
  }
  // Done after the loop has used its copy, and also on the path where the slots were full.
  lobby->ClearLastMember();
  while (m_MemberDatas.size() < kSlots) m_MemberDatas.emplace_back();
  SetData();
}

// Puts a companion in a slot, or empties it when data is null, and tells the lobby without
// drawing. Putting id 9 over id 7 calls RemoveMember(7) and then AddMember(9); the same id again
// is only added, with no removal. An index outside the list does nothing.
void GUISelectLvLeft::ChangeMemberDataWithOutUpdate(const GStageEntryMember* data, int idx) {
  if (idx < 0 || static_cast<size_t>(idx) >= m_MemberDatas.size()) return;
  GEntryCommonStageMgr* lobby = Lobby();
  std::optional<GStageEntryMember>& slot = m_MemberDatas[static_cast<size_t>(idx)];
  // Must come before the slot is overwritten, since the old id is read from it.
  if (slot && lobby && (!data || slot->MemberId != data->MemberId)) lobby->RemoveMember(slot->MemberId);
  if (data && lobby) lobby->AddMember(*data);
  if (data) slot = *data;
  else slot.reset();
}

void GUISelectLvLeft::ChangeMemberData(const GStageEntryMember* data, int idx) {
  ChangeMemberDataWithOutUpdate(data, idx);
  SetData();
}

void GUISelectLvLeft::SetData() {
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  if (avatar && m_PortraitDummy.Get()) {
    const bool leader = GAvatar::IsCreated() && GAvatar::Get()->IsPartyLeader(GAvatar::FindPlayerId());
    m_PortraitUICtrl.Show(m_PortraitPath, m_PortraitDummy.Get()->gameObject(), true,
                          ObjectArray{avatar->AvatarArmor, avatar->Job, leader});
  }
  if (GUIKavraFont* name = m_MyName.Get()) name->SetText(avatar ? GUIEntryMember::EscapeName(avatar->Name) : "");
  GCUtil::SetEntryMemberType(m_MyType.Get(), static_cast<int32_t>(Type_EntryMember::Player));
  for (size_t i = 0; i < m_MembersUI.size(); ++i)
    if (GUIEntryMember* slot = m_MembersUI[i].Get()) {
      // A slot past the end of the list or with an empty entry is given null, which is how a
      // removed companion leaves the screen.
      const bool has = i < m_MemberDatas.size() && m_MemberDatas[i].has_value();
      slot->UpdateData(has ? &*m_MemberDatas[i] : nullptr, true);
    }
  // Counted again here because the companions may have changed since BaseMemberSetting set the
  // label.
  SetMemberCount();
  GUIKavraFont* main = m_NameMain.Get();
  GUIKavraFont* sub = m_NameSub.Get();
  if (Npc) {
    if (main) main->SetText(Npc->NPCName());
    if (sub) sub->SetText(Npc->SubName());
  } else if (Portal) {
    if (main) main->SetText(Portal->PortalName());
    // Emptied so that the sub name of an NPC shown earlier does not stay beside the portal's name.
    if (sub) sub->SetText("");
  }
}

void GUISelectLvLeft::On_ClickSelectMember(int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_MembersUI.size()) return;
  engine::Vector3 position{0, 0, 0};
  if (engine::GameObject* grid = m_Grid.Get()) position = grid->transform()->localPosition();
  // The slot's local position is added to the grid's: a grid at (10, 5, 0) and a slot at (0, -40,
  // 0) give (10, -35, 0).
  if (GUIEntryMember* slot = m_MembersUI[static_cast<size_t>(index)].Get())
    position = position + slot->transform()->localPosition();
  std::optional<GStageEntryMember> current;
  if (static_cast<size_t>(index) < m_MemberDatas.size()) current = m_MemberDatas[static_cast<size_t>(index)];
  // The companion is captured by value, so the pointer given to Begin does not lead into
  // m_MemberDatas, which may change or be cleared. An empty slot passes null.
  GUIMgr::OpenIfSafe<GUIEntryMemberSelWindow>([position, current, index, up = m_IsMoveUp](GUIEntryMemberSelWindow& w) {
    w.Begin(position, current ? &*current : nullptr, index, up);
  });
}

void GUISelectLvLeft::End() {
  // The render is removed through the texture that both the NPC and the portal preview draw to, so
  // one call serves either. The two references are emptied next, which lets the next Initialize
  // make a new preview.
  if (GUI3dUITexture* texture = m_PreviewTexture.Get(); texture && GUI3dRenderMgr::IsSafe())
    GUI3dRenderMgr::Get()->RemoveRender(texture);
  m_Npc3D.Reset();
  m_Potal3D.Reset();
  for (const auto& slot : m_MembersUI)
    if (GUIEntryMember* m = slot.Get()) m->Close();
  m_PortraitUICtrl.Close();
  Npc = nullptr;
  Portal = nullptr;
  m_MemberDatas.clear();
}
