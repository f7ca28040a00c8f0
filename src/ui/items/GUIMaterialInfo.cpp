/*
 * Shows one material's owned count against the required one and, for an item material, the name
 * and icon from its table row. SetData takes the icon and Clear gives it back.
 */
#include "ui/items/GUIMaterialInfo.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/tables/DBC_Item.h"
#include "ui/widgets/GCUtil.h"
#include "ui/widgets/GUIAmountDisplay.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITextureUtil.h"

void GUIMaterialInfo::Awake() {
  if (engine::TextureWidget* tex = m_TexIcon.Get()) GCUtil::InitCheck(tex, "GUIMaterialInfo");
}

void GUIMaterialInfo::SetData(int32_t itemId, int32_t cur, int32_t max, bool show) {
  if (GUIAmountDisplay* counts = m_UICounts.Get()) counts->SetCount(cur, max, show);
  // Exactly enough counts as enough: 5 of 5 hides the mark, 4 of 5 shows it.
  if (engine::GameObject* mark = m_NotEnough.Get()) mark->SetActive(cur < max);
  // Other texture types get only the counts and the mark; itemId is not looked up for them.
  if (m_TexType == eTextureType::Item) {
    const DBC_Item* row = DBC_Item::GetById(itemId);
    if (!row) {
      GLog::LogWarning("Table is empty in DBC_Item");
      return;
    }
    if (GUIKavraFont* name = m_LabelName.Get()) name->SetText(row->ItemName());
    if (engine::TextureWidget* tex = m_TexIcon.Get()) GUITextureUtil::SetItemIcon(tex, row->Icon, 0);
  }
  m_Cnt = cur;
}

void GUIMaterialInfo::Clear() {
  if (engine::TextureWidget* tex = m_TexIcon.Get()) GUITextureUtil::FreeIcon(tex);
  m_Cnt = 0;
}
