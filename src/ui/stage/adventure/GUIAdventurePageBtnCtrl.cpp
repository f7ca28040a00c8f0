/*
 * Rebuilds the row of page icons and lights one of them. Initialize returns the old icons to the
 * pool, allocates new unlit ones and then lays out the grid and the table; On matches the page
 * index against each icon's position in m_BtnChild.
 */
#include "ui/stage/adventure/GUIAdventurePageBtnCtrl.h"

#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Table.h"
#include "ui/framework/GUIMgr.h"
#include "ui/stage/adventure/GUIAdventureIndexIcon.h"

void GUIAdventurePageBtnCtrl::FreeIcons() {
  // Without a manager the icons cannot be returned, but the list is emptied all the same.
  GUIMgr* ui = GUIMgr::GetIfSafe();
  for (const engine::Ref<GUIAdventureIndexIcon>& icon : m_BtnChild)
    if (GUIAdventureIndexIcon* i = icon.Get(); i && ui) ui->FreeRecycleUI(i->gameObject());
  m_BtnChild.clear();
}

void GUIAdventurePageBtnCtrl::OnDestroy() {
  m_BtnChild.clear();
  GUIWndBase::OnDestroy();
}

void GUIAdventurePageBtnCtrl::Initialize(int count) {
  FreeIcons();
  if (engine::GameObject* model = m_OrignBtn.Get()) model->SetActive(true);
  GUIMgr* ui = GUIMgr::Get();
  engine::GameObject* group = m_BtnGroup.Get();
  for (int i = 0; ui && group && i < count; ++i) {
    engine::GameObject* go = ui->AllocRecycleUI(kIconTemplate, group);
    GUIAdventureIndexIcon* icon = go ? go->GetComponent<GUIAdventureIndexIcon>() : nullptr;
    if (!icon) continue;
    // A recycled icon may still be lit from its last use.
    icon->SetOn(false);
    m_BtnChild.emplace_back(icon);
  }
  if (engine::GameObject* model = m_OrignBtn.Get()) model->SetActive(false);
  if (engine::Grid* grid = m_BtnGrid.Get()) grid->Reposition();
  if (engine::Table* table = m_MainTable.Get()) table->Reposition();
}

// An index outside the list, such as -1, matches no icon and turns them all off.
void GUIAdventurePageBtnCtrl::On(int index) {
  for (size_t i = 0; i < m_BtnChild.size(); ++i)
    if (GUIAdventureIndexIcon* icon = m_BtnChild[i].Get()) icon->SetOn(static_cast<int>(i) == index);
}
