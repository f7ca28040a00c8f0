/*
 * Points the player at one UI object: finds it by name, greys and blocks the rest of the UI,
 * closes a focus hole onto it and then plays a highlight effect. Begin resolves the target and its
 * rectangle, ApplyOverrides changes the UI and starts the focusing, and FocusDone swaps the
 * darkening layer for a backdrop window. Each override is registered under this window's object,
 * and onClose takes them back before it tells the tutorial to go on. A guide without a target
 * shows its text alone and changes nothing else in the UI.
 */
#include "ui/tutorial/GUITutorialGuideWindow.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>

#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/widgets/DragScrollView.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCollider.h"
#include "startup/GPathUtil.h"
#include "tutorial/GTutorialMgr.h"
#include "ui/tutorial/GUIFocusing.h"
#include "ui/tutorial/TutorialSkipConfirm.h"
#include "ui/framework/GUIBlockBoxCollider.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUIWidgetGrayScale.h"
#include "ui/cards/GUICardDeck_BaseWindow.h"
#include "ui/cards/GUICardDeck_CardsListScroll.h"
#include "ui/forge/GUIReinforce.h"
#include "ui/items/GUICharSlot.h"
#include "ui/items/GUIEquipment.h"
#include "ui/quest/GUIQuestEpicPopUpWindow.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

namespace {

constexpr int kGreyRoot = 50;
constexpr int kGreyKept = 25;
constexpr int kColliders = 100;

GUIMgr* Windows() { return GUIMgr::GetIfSafe(); }

// Null for a missing hand, an index outside it or an empty place; the index comes from tutorial
// data, so it is checked here.
engine::GameObject* HandCard(int index) {
  GUICardMgr* mgr = GUICardMgr::GetIfSafe();
  GUICardHands* hands = mgr ? mgr->GetCardHands() : nullptr;
  if (!hands || index < 0 || static_cast<size_t>(index) >= hands->GetHands().size()) return nullptr;
  GUICard* card = hands->GetHands()[static_cast<size_t>(index)].Get();
  return card ? card->gameObject() : nullptr;
}

// The window of type W, loaded (hidden) when it is not yet.
template <class W>
W* Loaded() {
  GUIMgr* ui = Windows();
  return ui ? ui->LoadUI<W>() : nullptr;
}

engine::GameObject* EquipSlot(int index) {
  GUIWndEquipment* wnd = Loaded<GUIWndEquipment>();
  return wnd ? wnd->GetItemSlotIndex(index) : nullptr;
}

// The first touch box under the object (itself included).
engine::GameObject* FirstTouchBox(engine::GameObject* root) {
  engine::WidgetCollider* box = root->GetComponent<engine::WidgetCollider>();
  if (!box) box = root->GetComponentInChildren<engine::WidgetCollider>(true);
  return box ? box->gameObject() : nullptr;
}

}  // namespace

void GUITutorialGuideWindow::GUIBlackBackgoundWindow::onCreate() {
  m_bAutoSelection = false;
  m_bModal = true;
  m_eZLayer = eZLayer::eBottom;
  m_bIs3DUI = true;
  m_shOrder = -10;
  GUIWindow::onCreate();
}

void GUITutorialGuideWindow::onCreate() {
  m_bAutoSelection = false;
  m_eZLayer = eZLayer::eTopMost;
  m_shOrder = 100;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
  // Loaded ahead of time, since FocusDone shows it as soon as the hole has closed.
  if (GUIMgr* ui = Windows()) ui->LoadUI<GUIBlackBackgoundWindow>();
}

void GUITutorialGuideWindow::onInitialize() {
  GUIWindow::onInitialize();
  engine::GameObject* content = ContentRoot() ? ContentRoot() : gameObject();
  m_Focusing.Reset(content->GetComponentInChildren<GUIFocusing>(true));
  m_GuideString.Reset(content->GetComponentInChildren<GUIKavraFont>(true));
  m_BG.Reset(FindGameObjectInChildrenByName("Sprite_BG"));
  m_btnSkip.Reset(FindGameObjectInChildrenByName("Skip"));
  if (GUIFocusing* focus = m_Focusing.Get()) focus->gameObject()->SetActive(true);
}

// A name without ## is a plain object lookup. Otherwise it is a keyword and an index, in any
// letter case: "##Equip 2" asks for equipment slot 2. With the number left out, index stays 0.
engine::GameObject* GUITutorialGuideWindow::FindTarget(const std::string& name) {
  if (name.find("##") == std::string::npos) return engine::GameObject::Find(name);
  std::string lower = name;
  // The unsigned char parameter matters: tolower is undefined for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::istringstream in(lower);
  std::string keyword;
  int index = 0;
  in >> keyword >> index;
  if (keyword == "##skillcard") return HandCard(index);
  if (keyword == "##equip") return EquipSlot(index);
  if (keyword == "##equip_etc") {
    GUIWndEquipment* wnd = Loaded<GUIWndEquipment>();
    return wnd ? wnd->GetEtcItemSlotIndex(index) : nullptr;
  }
  if (keyword == "##reinforce") {
    GUIWindowReinforce* wnd = Loaded<GUIWindowReinforce>();
    return wnd ? wnd->GetItemSlotIndex(index) : nullptr;
  }
  if (keyword == "##cardedit") {
    GUICardDeck_CardsEditScrollWindow* wnd = Loaded<GUICardDeck_CardsEditScrollWindow>();
    return wnd ? wnd->GetScrollitem(index) : nullptr;
  }
  if (keyword == "##cardenchant") {
    GUICardDeck_CardEnchantWindow* wnd = Loaded<GUICardDeck_CardEnchantWindow>();
    return wnd ? wnd->GetScrollitem(index) : nullptr;
  }
  if (keyword == "##jobselect") {
    // The epic quest result's reward button of the avatar's job.
    GUIQuestEpicResultWindow* reward = Loaded<GUIQuestEpicResultWindow>();
    const int32_t job = GAvatar::IsCreated() ? static_cast<int32_t>(GAvatar::Get()->GetJob()) : 0;
    return reward ? reward->GetFocusObject(job) : nullptr;
  }
  // An unknown keyword ends like a missing object, and Begin then skips the tutorial.
  return nullptr;
}

GUITutorialGuideWindow* GUITutorialGuideWindow::Open(const TutorialGuideArgs& guide, std::function<void()> onClosed) {
  GUIMgr* ui = Windows();
  if (!ui) return nullptr;
  return ui->OpenUI<GUITutorialGuideWindow>(
      [guide, onClosed = std::move(onClosed)](GUITutorialGuideWindow& wnd) { wnd.Begin(guide, onClosed); });
}

// A show without the guide's record has nothing to point at: the window closes.
void GUITutorialGuideWindow::onShow(const ObjectArray& /*Param*/) {
  if (m_btnSkip) m_btnSkip->SetActive(GTutorialMgr::Get()->GetSkipEnable());
  GLog::Log(" onShow Param fail");
  if (GUIMgr* ui = Windows()) ui->CloseUI(this, true);
}

void GUITutorialGuideWindow::Begin(const TutorialGuideArgs& guide, std::function<void()> onClosed) {
  // Stored before the target lookup, so the early closes below still report to the tutorial
  // through onClose.
  m_OnClosed = std::move(onClosed);
  if (m_btnSkip) m_btnSkip->SetActive(GTutorialMgr::Get()->GetSkipEnable());
  GUIWindow::onShow({});
  m_bShown = true;
  const std::string* text = &guide.text;
  const std::string* name = &guide.target;
  m_bTypeClick = guide.click;
  m_TargetObj.Reset();
  // With no target there is no hole to draw, and m_TargetObj stays empty, so RestoreOverrides
  // later passes over the target part.
  if (name->empty()) {
    if (GUIFocusing* focus = m_Focusing.Get()) focus->gameObject()->SetActive(false);
  } else {
    engine::GameObject* target = FindTarget(*name);
    if (!target) {
      GLog::LogWarning("object[{0}] not found !!", *name);
      // Without its target the step cannot be completed, so the whole tutorial is skipped rather
      // than leaving the player stuck.
      GTutorialMgr::Get()->SkipCurrentTutorial();
      if (GUIMgr* ui = Windows()) ui->CloseUI(this, true);
      return;
    }
    // A keyword may yield a slot whose touch box sits on a child. The click listener and the
    // collider override need the object that receives the touch, so the target moves there.
    if (m_bTypeClick && name->find("##") != std::string::npos) {
      engine::GameObject* touch = FirstTouchBox(target);
      if (!touch) {
        GLog::LogWarning("object[{0}] has no touch box !!", *name);
        if (GUIMgr* ui = Windows()) ui->CloseUI(this, true);
        return;
      }
      target = touch;
    }
    engine::Camera* camera = Windows() ? Windows()->GetUICamera() : nullptr;
    const float aspect = camera ? camera->aspect() : 1.0f;
    const engine::Bounds bounds = engine::Widget::CalculateRelativeBounds(
        camera ? camera->transform() : target->transform(), target->transform());
    // Dividing by the orthographic size gives view units: -1 to 1 in height and -aspect to aspect
    // in width. With size 2, a target centred at x = 1 and 0.8 wide gets centre 0.5 and width 0.4,
    // so its rectangle runs from 0.3 to 0.7.
    const float scale = camera && camera->orthographicSize > 0 ? 1.0f / camera->orthographicSize : 1.0f;
    const engine::Vector3 c = bounds.center * scale;
    const engine::Vector3 size = bounds.size() * scale;
    // Cut to the screen edges, so a target partly outside the view still gives a hole within it.
    m_vFocusRect = engine::Vector4(std::max(-aspect, c.x - size.x / 2), std::max(-1.0f, c.y - size.y / 2),
                                   std::min(aspect, c.x + size.x / 2), std::min(1.0f, c.y + size.y / 2));
    m_vCenter = engine::Vector3(std::clamp(c.x, -aspect, aspect), std::clamp(c.y, -1.0f, 1.0f), 0);
    m_TargetObj.Reset(target);
    if (GUIFocusing* focus = m_Focusing.Get()) focus->gameObject()->SetActive(true);
    ApplyOverrides(target);
  }
  if (GUIKavraFont* label = m_GuideString.Get()) {
    const bool any = text && !text->empty();
    // Both are hidden first, so a guide without text leaves no label or background from an earlier
    // show.
    label->gameObject()->SetActive(false);
    if (m_BG) m_BG->SetActive(false);
    if (any) {
      label->SetText(*text);
      label->gameObject()->SetActive(true);
      if (m_BG) m_BG->SetActive(true);
    }
  }
}

// Expects m_vFocusRect, m_bTypeClick and m_TargetObj to be set by Begin. The root is overridden
// first, then this window, the target and Skip get their exceptions. Anything added here needs its
// counterpart in RestoreOverrides.
void GUITutorialGuideWindow::ApplyOverrides(engine::GameObject* target) {
  engine::GameObject* self = gameObject();
  engine::GameObject* root = UIRoot();
  if (root) GUIWidgetGrayScale::Apply(self, root, true, true, kGreyRoot);
  GUIWidgetGrayScale::Apply(self, self, false, true, kGreyKept);
  GUIWidgetGrayScale::Apply(self, target, false, true, kGreyKept);
  // A drag would move the target out from under the hole; RestoreOverrides turns it on again.
  if (auto* drag = target->GetComponent<engine::DragScrollView>()) drag->SetEnabled(false);
  engine::Ref<GUITutorialGuideWindow> me(this);
  // The callback holds a reference instead of this, because the focusing ends some frames later
  // and the window may be gone. Without a focusing layer it runs at once, before the colliders
  // below are set.
  FocusingWidget(m_vFocusRect, [me] {
    if (GUITutorialGuideWindow* wnd = me.Get()) wnd->FocusDone();
  });
  if (root) GUIBlockBoxCollider::Apply(self, root, false, true, kColliders);
  // Only a click guide opens the target to touches and listens for them; otherwise the target
  // stays blocked with the rest of the root.
  if (m_bTypeClick) {
    GUIBlockBoxCollider::Apply(self, target, true, true, kColliders);
    // Kept as a member because the same delegate is needed to unsubscribe.
    m_PressHandler = engine::Delegate<void(engine::GameObject*)>::Bind(this, &GUITutorialGuideWindow::OnTargetPressed);
    engine::EventListener::Get(target)->onClick += m_PressHandler;
  }
  if (m_btnSkip) GUIBlockBoxCollider::Apply(self, m_btnSkip.Get(), true, true, kColliders);
}

void GUITutorialGuideWindow::FocusingWidget(const engine::Vector4& rect, std::function<void()> callback) {
  GUIFocusing* focus = m_Focusing.Get();
  if (!focus) {
    if (callback) callback();
    return;
  }
  // The rectangle is in view units, but the focusing layer expects world corners.
  const engine::Vector3 a = ToWorld({rect.x, rect.y, 0});
  const engine::Vector3 b = ToWorld({rect.z, rect.w, 0});
  focus->SetTargetWidget(engine::Vector4(a.x, a.y, b.x, b.y), std::move(callback));
}

void GUITutorialGuideWindow::FocusDone() {
  // The focusing may end after the window has closed; the effect and backdrop would then appear
  // with nobody to remove them.
  if (!m_bShown) return;
  RemoveHighlight();
  // The darkening layer has done its work and gives way to the backdrop window.
  if (GUIFocusing* focus = m_Focusing.Get()) focus->gameObject()->SetActive(false);
  GUIMgr* ui = Windows();
  if (!ui) return;
  auto* backdrop = ui->ShowUI<GUIBlackBackgoundWindow>();
  if (backdrop) AddSubWindow(backdrop);
  if (GUIFxMgr::IsSafe())
    m_HighlightFX = GUIFxMgr::Get()->AddFx(ToWorld(m_vCenter), m_bTypeClick ? kFxClick : kFxFocus,
                                           eZLayer::eTopMost, true);
}

void GUITutorialGuideWindow::OnTargetPressed(engine::GameObject* pressed) {
  // Closes without destroying, since m_PressHandler is still read after this call. Closing goes
  // through RestoreOverrides, which clears m_TargetObj, so the pressed object is unsubscribed by
  // its own pointer.
  if (GUIMgr* ui = Windows()) ui->CloseUI(this, false);
  if (pressed) engine::EventListener::Get(pressed)->onClick -= m_PressHandler;
}

bool GUITutorialGuideWindow::onBack() {
  // The Skip button's visibility doubles as the permission: while it is hidden, the back key is
  // swallowed and does nothing.
  if (m_btnSkip && m_btnSkip->activeSelf()) {
    engine::Ref<GUITutorialGuideWindow> me(this);
    Tutorial::ConfirmSkip(this, [me] {
      // Runs even if the guide has gone while the question was open; only the close needs the
      // window.
      GTutorialMgr::Get()->SkipCurrentTutorial();
      if (GUITutorialGuideWindow* wnd = me.Get())
        if (GUIMgr* ui = Windows()) ui->CloseUI(wnd, true);
    });
  }
  return true;
}

bool GUITutorialGuideWindow::onClick(engine::GameObject* go) {
  // A click on Skip takes the back key's route, so it asks for the same confirmation.
  if (!go || go->GetName() != "Btn_Skip") return GUIWindow::onClick(go);
  onBack();
  return true;
}

void GUITutorialGuideWindow::onClose() {
  // Cleared first, so a focusing callback that arrives late is ignored by FocusDone.
  m_bShown = false;
  if (GUIKavraFont* label = m_GuideString.Get()) label->SetText(std::string());
  RestoreOverrides();
  RemoveHighlight();
  if (GUIMgr* ui = Windows()) ui->CloseUI<GUIBlackBackgoundWindow>(false);
  if (!CallBackFunc.empty()) CallBackFunc.Invoke("NextSequence", ObjectArray{});
  // Runs after the UI is restored, as the next step may open another guide at once. The member is
  // emptied before the call, so the callback fires once and a new one stored during the call is
  // not wiped.
  if (std::function<void()> closed = std::exchange(m_OnClosed, nullptr)) closed();
  GUIWindow::onClose();
}

// Mirrors ApplyOverrides with the same owner and objects. m_bTypeClick must still hold the value
// Begin gave it, or the click handler would stay on the target.
void GUITutorialGuideWindow::RestoreOverrides() {
  engine::GameObject* self = gameObject();
  engine::GameObject* root = UIRoot();
  if (root) GUIWidgetGrayScale::Restore(self, root);
  GUIWidgetGrayScale::Restore(self, self);
  if (engine::GameObject* target = m_TargetObj.Get()) {
    if (auto* drag = target->GetComponent<engine::DragScrollView>()) drag->SetEnabled(true);
    if (m_bTypeClick && m_PressHandler) engine::EventListener::Get(target)->onClick -= m_PressHandler;
    GUIWidgetGrayScale::Restore(self, target);
    GUIBlockBoxCollider::Restore(self, target);
  }
  if (m_btnSkip) GUIBlockBoxCollider::Restore(self, m_btnSkip.Get());
  if (root) GUIBlockBoxCollider::Restore(self, root);
  // A second call then leaves the target alone, so its drag and colliders are not touched after
  // another owner has taken them over.
  m_TargetObj.Reset();
}

void GUITutorialGuideWindow::OnDisable() {
  GUIWindow::OnDisable();
  // The effect belongs to the effect manager, so disabling this window would not hide it.
  RemoveHighlight();
}

void GUITutorialGuideWindow::RemoveHighlight() {
  if (m_HighlightFX && GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(m_HighlightFX);
  // Dropped even when the manager is gone, so no stale handle is used later.
  m_HighlightFX.reset();
}

engine::GameObject* GUITutorialGuideWindow::UIRoot() const {
  GUIMgr* ui = Windows();
  return ui ? ui->m_RootVisible.Get() : nullptr;
}

// Reverses the scaling in Begin: with orthographic size 2, x = 0.5 becomes 1 in camera space, and
// then a world point. Without a camera the point passes through unchanged, matching the scale of 1
// used there.
engine::Vector3 GUITutorialGuideWindow::ToWorld(const engine::Vector3& p) const {
  GUIMgr* ui = Windows();
  engine::Camera* camera = ui ? ui->GetUICamera() : nullptr;
  if (!camera) return p;
  return camera->transform()->TransformPoint(p * camera->orthographicSize);
}
