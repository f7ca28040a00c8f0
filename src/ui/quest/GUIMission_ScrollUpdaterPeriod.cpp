/*
 * Copies the records of a mission list into the scroll data and hands each row a pointer to its
 * copy.
 */
#include "ui/quest/GUIMission_ScrollUpdaterPeriod.h"

#include <vector>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "stage/missions/GMissionMgr.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

void GUIMission_ScrollUpdaterPeriod::SetData(const std::any& data) {
  // Data of another type leaves the current list in place, while an empty vector replaces it with
  // an empty one.
  const auto* list = std::any_cast<std::vector<const GMissionInfo*>>(&data);
  if (!list) return;
  m_Datas.emplace();
  m_Datas->reserve(list->size());
  // Null entries are skipped, so later rows move up: A, null, B becomes rows 0 and 1.
  for (const GMissionInfo* info : *list)
    if (info) m_Datas->emplace_back(info->NDData);
}

void GUIMission_ScrollUpdaterPeriod::ChangeScroll(engine::GameObject* obj, int, int realIndex) {
  if (!obj || realIndex < 0 || realIndex >= GetDataCount()) return;
  // The pointer leads into m_Datas and holds only until the next SetData or Clear.
  GMission* record = std::any_cast<GMission>(&(*m_Datas)[static_cast<size_t>(realIndex)]);
  GUIScrollViewItemBase* item = obj->GetComponentInChildren<GUIScrollViewItemBase>(true);
  if (!item) {
    GLog::LogWarning("{0}", obj->GetName());
    return;
  }
  item->SetValue({record});
}
