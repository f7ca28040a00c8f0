/*
 * Fills a mark icon from its table row and passes touches on. SetInfo clears everything before it
 * looks up the row, so m_Mark is set only while a row is shown, and SlotAction relies on that.
 */
#include "ui/social/guild/GUIGuildMarkIconBase.h"

#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_GuildMark.h"

namespace {

void SetShown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

void GUIGuildMarkIconBase::ResetUI() {
  m_Mark = nullptr;
  SetShown(Select.Get(), false);
  if (engine::Sprite* icon = Icon.Get()) icon->gameObject()->SetActive(false);
  SetShown(FreeJoin.Get(), false);
}

void GUIGuildMarkIconBase::SetInfo(int32_t markId, bool isFreeJoin, bool isSelect) {
  ResetUI();
  // Set before the row lookup, so an icon with id -1 can still show the frame.
  if (isSelect) SetShown(Select.Get(), true);
  const DBC_Type_GuildMark* row = markId < 0 ? nullptr : DBC_Type_GuildMark::GetById(markId);
  if (!row) return;
  m_Mark = row;
  if (engine::Sprite* icon = Icon.Get()) {
    icon->gameObject()->SetActive(true);
    icon->SetSpriteName(row->GuildMark);
  }
  if (isFreeJoin) SetShown(FreeJoin.Get(), true);
}

void GUIGuildMarkIconBase::SlotAction() {
  if (!ClickEvent || !m_Mark) return;
  SetShown(Select.Get(), true);
  ClickEvent(static_cast<int32_t>(m_Mark->ID));
}
