/*
 * Fills one member slot from entry data and plays the gauge that leads to the Ready text. On a
 * Ready status UpdateData raises m_GageStart; Update then advances m_GageCount each frame and
 * writes the Ready state once the duration is reached. The count goes back to 0 in Initialize, so
 * that has to run before the gauge can fill from the start again.
 */
#include "ui/stage/entry/GUIEntryMember.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_EntryMember.h"
#include "masterdata/types/Type_EntryMemberStatus.h"
#include "ui/widgets/GCUtil.h"
#include "world/avatar/GAvatar.h"

namespace {
constexpr int kFullWidth = 115;
void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
template <class T>
void SetActive(const engine::Ref<T>& ref, bool on) {
  if (T* c = ref.Get()) c->gameObject()->SetActive(on);
}
}  // namespace

std::string GUIEntryMember::EscapeName(const std::string& name) {
  // A zero-width space after every "[" keeps a colour or style tag in a name
  // from being read as markup; the name still reads the same.
  std::string out;
  out.reserve(name.size());
  // A '[' byte cannot occur inside a multi-byte UTF-8 character, so going byte by byte is enough.
  for (char c : name) {
    out += c;
    if (c == '[') out += "\u200B";
  }
  return out;
}

void GUIEntryMember::SetGaugeWidth(int width) {
  if (engine::Sprite* gage = m_Gage.Get()) gage->SetWidth(width);
}

void GUIEntryMember::Initialize() {
  OrigianlWidth = kFullWidth;
  m_GageDuration = 1.0f;
  m_GageCount = 0;
  SetGaugeWidth(0);
  m_GageStart = false;
}

// Null data has two looks: with isEmptyShow the slot stays active, its member parts hidden and the
// invitation text as its name; otherwise the inactive look replaces it.
void GUIEntryMember::UpdateData(const GStageEntryMember* data, bool isEmptyShow) {
  if (!data) {
    if (isEmptyShow) {
      SetActive(m_Active.Get(), true);
      SetActive(m_DeActive.Get(), false);
      SetActive(m_PortraitWidget, false);
      SetActive(m_MyType, false);
      SetActive(m_Gage, false);
      SetActive(m_MyState, false);
      if (GUIKavraFont* name = m_MyName.Get())
        name->SetText(GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::EntryStage_Entry_BattleMemberAdd));
    } else {
      SetActive(m_Active.Get(), false);
      SetActive(m_DeActive.Get(), true);
    }
    return;
  }
  SetActive(m_Active.Get(), true);
  SetActive(m_DeActive.Get(), false);
  if (engine::Widget* portrait = m_PortraitWidget.Get()) {
    const bool leader = GAvatar::IsCreated() && GAvatar::Get()->IsPartyLeader(data->MemberId);
    if (!m_PortraitUICtrl.m_IsInit) m_PortraitUICtrl.Initialize(1);
    m_PortraitUICtrl.Show(GUIPrefab_Ctrl::GetPath(GUIPrefab_Base::eType::Face_Player_SmallSquare),
                          portrait->gameObject(), true, ObjectArray{data->MemberArmor, data->MemberJob, leader});
  }
  if (GUIKavraFont* name = m_MyName.Get()) name->SetText(EscapeName(data->MemberName));
  const auto status = static_cast<Type_EntryMemberStatus>(data->MemberStatus);
  if (status == Type_EntryMemberStatus::Reject) {
    GCUtil::SetEntryMemberState(m_MyState.Get(), data->MemberStatus);
    // A rejection updates the face, name and state text; the type and the visibility of the parts
    // below stay as the previous update left them.
    return;
  }
  // Needed after an empty slot, which hides these four parts.
  SetActive(m_PortraitWidget, true);
  SetActive(m_MyType, true);
  SetActive(m_Gage, true);
  SetActive(m_MyState, true);
  if (status == Type_EntryMemberStatus::Ready) {
    const auto type = static_cast<Type_EntryMember>(data->MemberType);
    // These types read as Preparing until Update finishes the gauge; others keep their current
    // state text until then.
    if (type == Type_EntryMember::Player || type == Type_EntryMember::GM || type == Type_EntryMember::Account)
      GCUtil::SetEntryMemberState(m_MyState.Get(), static_cast<int32_t>(Type_EntryMemberStatus::Preparing));
    m_GageStart = true;
  } else {
    GCUtil::SetEntryMemberState(m_MyState.Get(), data->MemberStatus);
  }
  GCUtil::SetEntryMemberType(m_MyType.Get(), data->MemberType);
}

void GUIEntryMember::Close() { m_PortraitUICtrl.Close(); }

void GUIEntryMember::Update() {
  engine::Sprite* gage = m_Gage.Get();
  if (m_GageStart) {
    if (gage) gage->gameObject()->SetActive(true);
    // At 0.5 s of a 1 s duration the width is 115 * 0.5 cut to 57; min holds it at the full width
    // if the count is past the duration.
    const int width = m_GageCount <= 0 ? 0
                                       : std::min(OrigianlWidth, static_cast<int>(static_cast<float>(OrigianlWidth) *
                                                                                  m_GageCount / m_GageDuration));
    SetGaugeWidth(width);
    m_GageCount += engine::Time::deltaTime();
    if (m_GageCount >= m_GageDuration) {
      m_GageStart = false;
      GCUtil::SetEntryMemberState(m_MyState.Get(), static_cast<int32_t>(Type_EntryMemberStatus::Ready));
    }
  } else if (m_GageCount <= 0 && gage) {
    // Hides a gauge that has not run since Initialize, even if UpdateData activated it; a finished
    // one has a count above 0 and stays visible.
    gage->gameObject()->SetActive(false);
  }
}
