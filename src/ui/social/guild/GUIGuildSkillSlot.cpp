/*
 * Shows a skill row and runs its level-up in two steps. SetInfo keeps the row in m_Data,
 * OnReinforce compares the next level's requirements with the player's guild and asks, and
 * OnReinforceStep2 sends the request. Sending does not change what is shown: the row keeps its
 * level until SetInfo is called again.
 */
#include "ui/social/guild/GUIGuildSkillSlot.h"

#include "engine/widgets/TextureWidget.h"
#include "masterdata/tables/DBC_Guild_Skill.h"
#include "net/GTCPSender.h"
#include "player/social/GGuildMgr.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITexturePoolMgr.h"

using namespace GUISocialUtil;

namespace {

constexpr int32_t kMaster = 1;

}  // namespace

void GUIGuildSkillSlot::ResetUI() {
  SetActive(SkillIcon, false);
  SetText(Level, "");
  SetText(Contents, "");
  SetActive(ReinforceOn, false);
  SetActive(ReinforceOff, true);
}

void GUIGuildSkillSlot::SetInfo(const DBC_Guild_Skill* data, const DBC_Guild_Skill_Info* infoData) {
  ResetUI();
  // Cleared before the null test, so a row without data ignores OnReinforce.
  m_Data = nullptr;
  if (!data || !infoData) return;
  m_Data = data;
  SetText(Level, UIText(Type_UIGameString::Guild_GuildSkillPopUp_SkillLevel, data->Level));
  SetText(Contents, data->Script());
  GGuildMgr* guild = GGuildMgr::Get();
  // ResetUI has left the off look showing, so both looks must be hidden for a member of another
  // grade.
  if (!guild || guild->GetMyGrade() != kMaster) {
    SetActive(ReinforceOn, false);
    SetActive(ReinforceOff, false);
    return;
  }
  SetActive(ReinforceOn, data->NextSpell != 0);
  SetActive(ReinforceOff, data->NextSpell == 0);
}

void GUIGuildSkillSlot::OnFree() {
  GUIScrollViewItemBase::OnFree();
  engine::TextureWidget* icon = SkillIcon.Get();
  // The widget's own texture is what goes back to the pool, so it has to be freed before the
  // widget is cleared.
  if (!icon || !icon->mainTexture()) return;
  if (GUITexturePoolMgr* pool = GUITexturePoolMgr::Get()) pool->FreeUI(icon->mainTexture());
  icon->SetMainTexture(nullptr);
}

void GUIGuildSkillSlot::OnReinforce() {
  if (!m_Data || m_Data->NextSpell == 0) return;
  const DBC_Guild_Skill* next = DBC_Guild_Skill::GetById(m_Data->NextSpell);
  if (!next) return;
  GGuildMgr* model = GGuildMgr::Get();
  const std::shared_ptr<GGuildData> guild = model ? model->GetMyGuild() : nullptr;
  if (!guild) return;
  // The level is tested first, so a guild short of both is told only about the level. Meeting a
  // requirement exactly is enough: if 500 points are needed, 500 leads to the question and 499 to
  // the notice.
  if (guild->Level < next->RequireGuildLevel) {
    OkBox(kNotice, UIText(Type_UIGameString::Guild_GuildSkillPopUp_LevelShortagePopUp_Text, next->RequireGuildLevel));
  } else if (guild->Score < next->RequireGuildPoint) {
    OkBox(kNotice, UIText(Type_UIGameString::Guild_GuildSkillPopUp_PointShortagePopUp_Text, next->RequireGuildPoint));
  } else {
    AskBox(kConfirm,
           UIText(Type_UIGameString::Guild_GuildSkillPopUp_SkillLevelUpPopUp_Text, next->RequireGuildPoint,
                  next->GuildSkillName()),
           [self = engine::Ref<GUIGuildSkillSlot>(this), shown = m_Data] {
             // The row may have been given another skill meanwhile: send the one asked about.
             if (GUIGuildSkillSlot* row = self.Get(); row && row->m_Data == shown) row->OnReinforceStep2();
           });
  }
}

void GUIGuildSkillSlot::OnReinforceStep2() {
  if (m_Data) GTCPSender::GuildSkillUp(m_Data->ID);
}
