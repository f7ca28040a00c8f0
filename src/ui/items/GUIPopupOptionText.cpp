/*
 * Lays out the option texts of an item as one vertical column. Both Set overloads go through
 * Build, which passes a running y position, m_RealTextPositionY, through the option kinds in list
 * order and sizes the scroll area from where it ends. Close hands back the rows and separator
 * lines but keeps the kinds for the next Set.
 */
#include "ui/items/GUIPopupOptionText.h"

#include <cmath>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCollider.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIOptionTexts.h"

// Defined here, where GUIOptionTexts.h is included, because destroying the unique_ptr list needs
// the complete GUIOptionTextBase.
GUIPopupOptionText::GUIPopupOptionText() = default;
GUIPopupOptionText::~GUIPopupOptionText() = default;

// Close has to come first: it reaches the rows through the kinds dropped here.
void GUIPopupOptionText::Destroy() { m_OptionBase.clear(); }

void GUIPopupOptionText::InitOptionBase() {
  // Both OnEnable and Build call this, so a filled list is left alone. The order of the entries is
  // their order down the column.
  if (!m_OptionBase.empty()) return;
  m_OptionBase.push_back(std::make_unique<GUIDefaultOptionText>());
  m_OptionBase.push_back(std::make_unique<GUISpecialOptionText>());
  m_OptionBase.push_back(std::make_unique<GUISetOptionText>());
  m_OptionBase.push_back(std::make_unique<GUIExpireOptionText>());
  m_OptionBase.push_back(std::make_unique<GUIDescriptionOptionText>());
}

template <class Run>
void GUIPopupOptionText::Build(Run run) {
  InitOptionBase();
  engine::GameObject* start = StartPosition.Get();
  const float startY = start ? start->transform()->localPosition().y : 0.0f;
  // Restarted for each column: a marker at y 0 with the default offsets gives 30, and the dummy
  // goes to 40.
  m_RealTextPositionY = startY + m_FirstRealTextPositionOffset + m_lineSpaceRatioY;
  if (engine::Widget* dummy = Dummy.Get()) {
    engine::Vector3 p = dummy->transform()->localPosition();
    p.y = m_RealTextPositionY + m_lineSpaceRatioY;
    dummy->transform()->SetLocalPosition(p);
  }
  engine::ScrollView* view = parent.Get();
  engine::Transform* under = view ? view->transform() : nullptr;
  for (const auto& kind : m_OptionBase) {
    // Each kind starts at the current position and reports where it stopped; that must be read
    // back before CreateLine moves it further.
    kind->SetPosY(m_RealTextPositionY);
    run(*kind, under);
    m_RealTextPositionY = kind->GetPosY();
    if (kind->IsVisible()) CreateLine();
  }
  CalcurateColliderSize();
}

void GUIPopupOptionText::Set(const std::shared_ptr<GItem>& item) {
  Build([&](GUIOptionTextBase& kind, engine::Transform* under) { kind.SetOption(item, under); });
}

void GUIPopupOptionText::Set(const std::shared_ptr<GItem>& mainItem, const DBC_Item* newItem) {
  Build([&](GUIOptionTextBase& kind, engine::Transform* under) { kind.SetOption(mainItem, newItem, under); });
}

void GUIPopupOptionText::CreateLine() {
  // Spacing goes before and after the line: from 100 it sits at 90 and the next kind starts at 80.
  // The space is taken even when no line could be allocated.
  m_RealTextPositionY -= m_lineSpaceRatioY;
  GUIMgr* ui = GUIMgr::Get();
  engine::ScrollView* view = parent.Get();
  engine::GameObject* line = ui && view ? ui->AllocRecycleUI("Popup_Text_Line", view->gameObject()) : nullptr;
  if (line) {
    line->SetActive(true);
    SetTransform(line);
    sampleObject.emplace_back(line);
  }
  m_RealTextPositionY -= m_lineSpaceRatioY;
}

void GUIPopupOptionText::SetTransform(engine::GameObject* obj) {
  if (obj) obj->transform()->SetLocalPosition(engine::Vector3(0, m_RealTextPositionY, 0));
}

void GUIPopupOptionText::CalcurateColliderSize() {
  engine::GameObject* start = StartPosition.Get();
  engine::WidgetCollider* box = start ? start->GetComponent<engine::WidgetCollider>() : nullptr;
  if (!box) {
    GLog::LogWarning("PopupItemBoxCollider is null");
    return;
  }
  // The column runs downward, so the box is centred half its height below the marker: from 0 to
  // -180 gives height 180 and centre -90.
  const float h = std::fabs(m_RealTextPositionY - start->transform()->localPosition().y);
  box->size = engine::Vector3(box->size.x, h, 0);
  box->center = engine::Vector3(0, -h / 2, 0);
  if (auto* widget = start->GetComponent<engine::Widget>()) widget->SetHeight(static_cast<int>(h));
  if (engine::ScrollView* view = parent.Get()) view->ResetPosition();
}

void GUIPopupOptionText::Close() {
  for (const auto& kind : m_OptionBase) kind->FreeObject();
  GUIMgr* ui = GUIMgr::Get();
  for (auto& ref : sampleObject)
    if (engine::GameObject* go = ref.Get(); go && ui) ui->FreeRecycleUI(go);
  sampleObject.clear();
}
