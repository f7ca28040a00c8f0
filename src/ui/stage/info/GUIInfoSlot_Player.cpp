/*
 * Shows a player's face from either a whole record or loose values. UpdateData picks the form by
 * the number of entries: a single one goes through Record to find job, armour and level, while
 * several are read by position with Int and Flag. Both forms lead to SetPlayerIcon and, where a
 * level is given, to ShowLevel.
 */
#include "ui/stage/info/GUIInfoSlot_Player.h"

#include <any>
#include <memory>
#include <string>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/GStageEntryMember.h"
#include "ui/widgets/GCUtil.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITextureUtil.h"

namespace {

// The record of `a` as T, given by value, pointer or shared pointer; null otherwise.
template <class T>
const T* Record(const std::any& a) {
  // any_cast matches only the exact stored type, so each way of holding the record is tried in
  // turn. A stored pointer that is itself null comes back as null.
  if (const T* v = std::any_cast<T>(&a)) return v;
  if (const T* const* p = std::any_cast<const T*>(&a)) return *p;
  if (T* const* p = std::any_cast<T*>(&a)) return *p;
  if (const auto* s = std::any_cast<std::shared_ptr<T>>(&a)) return s->get();
  if (const auto* s = std::any_cast<std::shared_ptr<const T>>(&a)) return s->get();
  return nullptr;
}

int32_t Int(const std::any& a) {
  if (const int32_t* v = std::any_cast<int32_t>(&a)) return *v;
  if (const int64_t* v = std::any_cast<int64_t>(&a)) return static_cast<int32_t>(*v);
  // Marks a missing or mistyped number; ShowLevel ignores it.
  return -1;
}

bool Flag(const std::any& a) {
  const bool* v = std::any_cast<bool>(&a);
  return v && *v;
}

}  // namespace

void GUIInfoSlot_Player::OnAfterDeserialize() {
  if (engine::TextureWidget* icon = m_Icon.Get()) GCUtil::InitCheck(icon, "GUIInfoSlot_Player");
}

void GUIInfoSlot_Player::ShowLevel(int32_t level) {
  GUIKavraFont* label = m_Level.Get();
  // A negative level means unknown and leaves the label's text alone; level 0 is shown.
  if (!label || level < 0) return;
  if (m_FigureType == eFigure::Rect)
    label->SetText(Type_UIGameString::OpenFieldHUD_PartyLevel, level);
  else
    label->SetText(std::to_string(level));
}

void GUIInfoSlot_Player::UpdateData(const ObjectArray& obj) {
  if (obj.empty()) return;
  if (!obj[0].has_value()) {
    GLog::LogWarning("Obj is Null");
    return;
  }
  if (obj.size() == 1) {
    int32_t job = -1, armor = -1, level = -1;
    if (const GPlayerData* player = Record<GPlayerData>(obj[0])) {
      job = player->Job;
      armor = player->AvatarArmor;
      level = player->Level;
    } else if (const GStageEntryMember* member = Record<GStageEntryMember>(obj[0])) {
      // No level is read from a stage-entry member, so it stays -1 and the label is not touched.
      job = member->MemberJob;
      armor = member->MemberArmor;
    }
    if (job != m_Job || armor != m_Armor) {
      GUITextureUtil::SetPlayerIcon(m_Icon.Get(), job, m_FigureType, armor);
      m_Job = job;
      m_Armor = armor;
    }
    ShowLevel(level);
    return;
  }
  // The entries hold armour first and job second, while SetPlayerIcon takes the job first.
  GUITextureUtil::SetPlayerIcon(m_Icon.Get(), Int(obj[1]), m_FigureType, Int(obj[0]));
  // With two entries there is no flag and the mark is hidden; a third entry that is not a bool
  // also counts as false.
  if (engine::GameObject* leader = m_LeaderIcon.Get()) leader->SetActive(obj.size() > 2 && Flag(obj[2]));
  if (obj.size() == 4) ShowLevel(Int(obj[3]));
}

void GUIInfoSlot_Player::Clear() {
  GUIPrefab_Base::Clear();
  m_Job = -1;
  m_Armor = -1;
  if (engine::TextureWidget* icon = m_Icon.Get()) GUITextureUtil::FreeIcon(icon);
}
