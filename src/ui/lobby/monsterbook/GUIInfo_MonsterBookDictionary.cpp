/*
 * Refreshes the NPC list and the detail view from two pieces of state: the field chosen in m_Data
 * and the field whose list is loaded, m_CurFieldID. A tab touch changes the chosen field and a row
 * touch changes only the slot index; both then run the same refresh. It copies the ids again only
 * when the two fields differ or no list is loaded yet, fills the rows and passes the selected NPC
 * to the view.
 */
#include "ui/lobby/monsterbook/GUIInfo_MonsterBookDictionary.h"

#include <memory>

#include "player/GUserDataMgr.h"
#include "ui/lobby/monsterbook/GUIInfo_MonsterBookSlot.h"
#include "ui/lobby/monsterbook/GUIInfo_MonsterBookView.h"
#include "ui/widgets/tabs/GUIMenuTapChange_Manager.h"
#include "ui/widgets/scroll/GUIScrollView.h"

void GUIInfo_MonsterBookDictionary::onInitialize() {
  GUIWndBase::onInitialize();
  m_Data.Initialize();
}

void GUIInfo_MonsterBookDictionary::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  m_MonsterTableIDs.clear();
  // Forces the next refresh to read the list even when the field equals m_CurFieldID, which is set
  // below before any list is loaded.
  m_HasList = false;
  m_Data.Reset();
  m_CurSlotIndex = 0;
  m_CurFieldID = -1;
  int startTab = 0;
  GUserDataMgr* user = GUserDataMgr::Get();
  const int32_t current = user ? user->GetCurrentField() : 0;
  if (m_Data.ContainsField(current)) {
    m_CurFieldID = current;
    startTab = m_Data.GetFieldOrder(current);
  }
  auto names = std::make_shared<ObjectArray>();
  for (std::string& name : m_Data.GetFieldNames()) names->push_back(std::move(name));
  if (GUIMenuTapChange_Manager* tabs = m_MenuTap.Get()) {
    tabs->Initialize([this](int idx) { UpdateData(idx); }, names, startTab);
  } else {
    // Without tabs no handler picks the field, so it is set here; if the player stands in no open
    // field of the book, the id stays 0 from Reset.
    if (m_CurFieldID != -1) m_Data.SetFieldID(m_CurFieldID);
    UpdateData();
  }
}

void GUIInfo_MonsterBookDictionary::UpdateData(int clickIdx) {
  if (clickIdx != -1) {
    GUIMenuTapChange_Manager* tabs = m_MenuTap.Get();
    // The manager's RealIndex wins over the passed index, which serves only when there are no
    // tabs.
    const int32_t field = m_Data.GetIndexField(tabs ? tabs->RealIndex : clickIdx);
    // A position without a field answers -1; the old field and slot then stay, but the refresh
    // below still runs.
    if (field != -1) {
      m_Data.SetFieldID(field);
      m_CurSlotIndex = 0;
    }
  }
  UpdateData();
}

void GUIInfo_MonsterBookDictionary::UpdateData() {
  TypeScollReset reset = TypeScollReset::Stay;
  if (m_Data.GetCurFieldID() != m_CurFieldID || !m_HasList) {
    const bool sameField = m_Data.GetCurFieldID() == m_CurFieldID;
    const std::vector<int32_t>* list = m_Data.GetFieldDatas(m_Data.GetCurFieldID());
    m_MonsterTableIDs = list ? *list : std::vector<int32_t>();
    m_HasList = true;
    // Only a change of field scrolls to the top, so selecting a row keeps the scroll position.
    if (!sameField) reset = TypeScollReset::Top;
  }
  m_CurFieldID = m_Data.GetCurFieldID();
  if (GUIScrollView* scroll = m_Scroll.Get()) {
    scroll->SetScrollItem(
        static_cast<int>(m_MonsterTableIDs.size()),
        [this](engine::GameObject* obj, int, int realIndex) {
          auto* slot = obj ? obj->GetComponent<GUIInfo_MonsterBookSlot>() : nullptr;
          if (!slot || realIndex < 0 || static_cast<size_t>(realIndex) >= m_MonsterTableIDs.size()) return;
          // The slot reads these by exact type and order: int32_t, int, bool.
          slot->SetValue({m_MonsterTableIDs[static_cast<size_t>(realIndex)], realIndex, realIndex == m_CurSlotIndex});
        },
        reset, 0);
  }
  GUIInfo_MonsterBookView* view = m_View.Get();
  if (view && m_CurSlotIndex >= 0 && static_cast<size_t>(m_CurSlotIndex) < m_MonsterTableIDs.size())
    view->ShowUpdate(m_MonsterTableIDs[static_cast<size_t>(m_CurSlotIndex)]);
}

void GUIInfo_MonsterBookDictionary::SelectUpdate(int index) {
  m_CurSlotIndex = index;
  UpdateData();
}

int32_t GUIInfo_MonsterBookDictionary::GetCurrentNpcId() const {
  if (m_CurSlotIndex < 0 || static_cast<size_t>(m_CurSlotIndex) >= m_MonsterTableIDs.size()) return 0;
  return m_MonsterTableIDs[static_cast<size_t>(m_CurSlotIndex)];
}
