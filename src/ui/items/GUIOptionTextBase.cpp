#include "ui/items/GUIOptionTextBase.h"

#include "core/GLog.h"
#include "engine/Transform.h"
#include "player/items/GItem.h"

bool GUIOptionTextBase::IsVisible() {
  if (!m_curItem && !m_curItemDBC) {
    GLog::LogWarning("must be Setting Item");
    return false;
  }
  return m_isVisible;
}

void GUIOptionTextBase::SetOption(const std::shared_ptr<GItem>& item, engine::Transform* parent) {
  m_isVisible = false;
  if (!item) {
    GLog::LogWarning("item is null");
    return;
  }
  if (!parent) {
    GLog::LogWarning("parent is null");
    return;
  }
  m_curItem = item;
  m_curItemDBC = item->ItemTable;
  m_parent.Reset(parent);
}

void GUIOptionTextBase::SetOption(const DBC_Item* item, engine::Transform* parent) {
  m_isVisible = false;
  if (!item) {
    GLog::LogWarning("item is null");
    return;
  }
  if (!parent) {
    GLog::LogWarning("parent is null");
    return;
  }
  m_curItemDBC = item;
  m_parent.Reset(parent);
}

void GUIOptionTextBase::SetOption(const std::shared_ptr<GItem>& mainItem, const DBC_Item* newItem,
                                  engine::Transform* parent) {
  m_isVisible = false;
  if (!mainItem) {
    GLog::LogWarning("mainItem is null");
    return;
  }
  if (!newItem) {
    GLog::LogWarning("newItem is null");
    return;
  }
  m_curItem = mainItem;
  m_curItemDBC = newItem;
  m_parent.Reset(parent);
}
