/*
 * Reads the league rows once at initialization and lets the scroll view ask for them by index
 * through ChangeScroll.
 */
#include "ui/stage/arena/GUIArenaRankNotice.h"

#include "masterdata/tables/DBC_ArenaLeague.h"
#include "ui/stage/arena/GUIArenaRankSlot.h"
#include "ui/widgets/scroll/GUIScrollView.h"

void GUIArenaRankNotice::onInitialize() { m_Data = DBC_ArenaLeague::Select(); }

void GUIArenaRankNotice::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // Each show sets the list up again and starts it at the top.
  if (GUIScrollView* list = ScrollView.Get())
    list->SetScrollItem(
        static_cast<int>(m_Data.size()), [this](engine::GameObject* obj, int wrap, int index) { ChangeScroll(obj, wrap, index); },
        TypeScollReset::Top, 0);
}

void GUIArenaRankNotice::ChangeScroll(engine::GameObject* obj, int, int dataIndex) {
  // A negative index has to be refused before the cast to size_t, which would turn -1 into a huge
  // position.
  if (!obj || dataIndex < 0 || dataIndex >= static_cast<int>(m_Data.size())) return;
  if (GUIArenaRankSlot* slot = obj->GetComponent<GUIArenaRankSlot>()) slot->SetInfo(*m_Data[static_cast<size_t>(dataIndex)]);
}

void GUIArenaRankNotice::OnExit() { CloseWindow(false); }
