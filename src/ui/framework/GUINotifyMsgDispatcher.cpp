/*
 * Passes input reports on as notifications, with the dispatcher serving the whole interface and
 * the sender a single widget. Enabling adds one bound handler to each toolkit list and disabling
 * takes the same handlers out again. Most handlers only pack their extra argument and call
 * SendNotifyMsg; clicks, tooltips and keys do some work or filtering first. The click effect is
 * the only state kept, and it is dropped before a new one is made and when the dispatcher is
 * disabled.
 */
#include "ui/framework/GUINotifyMsgDispatcher.h"

#include "core/ExtensionsClass.h"
#include "engine/GameObject.h"
#include "engine/widgets/InterfaceCamera.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"

namespace {

using D = GUINotifyMsgDispatcher;
using engine::GameObject;

// The twelve lists, in the order they are joined and left.
template <class F>
void ForEachSubscription(D* d, F&& f) {
  // Joining and leaving share this one table, so a list can't be joined and then forgotten on
  // leaving. Removal passes a freshly bound delegate, which relies on two delegates bound to the
  // same object and method comparing equal.
  auto& l = engine::InterfaceCamera::listeners();
  f(l.onSelect, engine::Delegate<void(GameObject*, bool)>::Bind(d, &D::onSelect));
  f(l.onClick, engine::Delegate<void(GameObject*)>::Bind(d, &D::onClick));
  f(l.onDoubleClick, engine::Delegate<void(GameObject*)>::Bind(d, &D::onDoubleClick));
  f(l.onPress, engine::Delegate<void(GameObject*, bool)>::Bind(d, &D::onPress));
  f(l.onTooltip, engine::Delegate<void(GameObject*, bool)>::Bind(d, &D::onToolTip));
  f(l.onKey, engine::Delegate<void(GameObject*, engine::KeyCode)>::Bind(d, &D::onKey));
  f(l.onDrop, engine::Delegate<void(GameObject*, GameObject*)>::Bind(d, &D::onDrop));
  f(l.onDrag, engine::Delegate<void(GameObject*, engine::Vector2)>::Bind(d, &D::onDrag));
  f(l.onDragStart, engine::Delegate<void(GameObject*)>::Bind(d, &D::onDragStart));
  f(l.onDragOver, engine::Delegate<void(GameObject*, GameObject*)>::Bind(d, &D::onDragOver));
  f(l.onDragOut, engine::Delegate<void(GameObject*, GameObject*)>::Bind(d, &D::onDragOut));
  f(l.onDragEnd, engine::Delegate<void(GameObject*)>::Bind(d, &D::onDragEnd));
}

}  // namespace

void GUINotifyMsgDispatcher::OnEnable() {
  ForEachSubscription(this, [](auto& list, auto handler) { list.Add(std::move(handler)); });
}

// The effect goes too, since no later click would come to replace it while the dispatcher is off.
void GUINotifyMsgDispatcher::OnDisable() {
  ForEachSubscription(this, [](auto& list, const auto& handler) { list.Remove(handler); });
  RemoveClickFx();
}

void GUINotifyMsgDispatcher::RemoveClickFx() {
  if (!m_fxClick) return;
  // The effect manager may already be gone, for instance at shutdown, so it is asked only while
  // safe. The pointer is cleared either way, which lets go of this share of the effect.
  if (GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(m_fxClick);
  m_fxClick = nullptr;
}

void GUINotifyMsgDispatcher::onClick(GameObject* go) {
  // Runs before the background test, so a click on the empty background still clears the effect of
  // the click before.
  RemoveClickFx();
  GUIMgr* mgr = GUIMgr::GetIfSafe();
  GameObject* background = mgr ? mgr->RootVisible() : nullptr;
  // Without a window manager `background` is null: a click on any object then shows the effect,
  // and a report without an object shows none. Only the effect depends on this test; the
  // notification below is sent in every case.
  if (go != background)
    if (GUIFxMgr* fx = GUIFxMgr::Get())
      m_fxClick = fx->AddFx(engine::InterfaceCamera::lastWorldPosition(), kClickEffect,
                            GUIWindowBase::eZLayer::eTopMost, false);
  ExtensionsClass::SendNotifyMsg(this, go, eNOTIFY_MSG::Click);
}

void GUINotifyMsgDispatcher::onDoubleClick(GameObject* go) { ExtensionsClass::SendNotifyMsg(this, go, eNOTIFY_MSG::DoubleClick); }
void GUINotifyMsgDispatcher::onDragStart(GameObject* go) { ExtensionsClass::SendNotifyMsg(this, go, eNOTIFY_MSG::DragStart); }
void GUINotifyMsgDispatcher::onDragEnd(GameObject* go) { ExtensionsClass::SendNotifyMsg(this, go, eNOTIFY_MSG::DragEnd); }
// No toolkit list leads here: the subscriptions above leave change reports out, so this runs only
// when something calls it directly.
void GUINotifyMsgDispatcher::onChange(GameObject* go) { ExtensionsClass::SendNotifyMsg(this, go, eNOTIFY_MSG::Change); }
void GUINotifyMsgDispatcher::onPress(GameObject* go, bool bPress) { ExtensionsClass::SendNotifyMsg(this, go, eNOTIFY_MSG::Press, {bPress}); }
void GUINotifyMsgDispatcher::onSelect(GameObject* go, bool bSelect) { ExtensionsClass::SendNotifyMsg(this, go, eNOTIFY_MSG::Select, {bSelect}); }

void GUINotifyMsgDispatcher::onToolTip(GameObject* go, bool bON) {
  if (!go) return;
  ExtensionsClass::SendNotifyMsg(this, go, eNOTIFY_MSG::ToolTip, {bON});
}

void GUINotifyMsgDispatcher::onKey(GameObject* go, engine::KeyCode Key) {
  // While an input field has the focus, keys belong to the typing and must not also act as
  // shortcuts.
  if (engine::InterfaceCamera::inputHasFocus()) return;
  // A key need not come with an object; it then goes to the selected one, and is dropped if
  // nothing is selected.
  if (!go) go = engine::InterfaceCamera::selectedObject();
  if (!go) return;
  ExtensionsClass::SendNotifyMsg(this, go, eNOTIFY_MSG::Key, {Key});
}

// The second object travels as a Ref because delivery comes a frame later, when it may already be
// destroyed. onDragOver and onDragOut do the same.
void GUINotifyMsgDispatcher::onDrop(GameObject* go, GameObject* DropObj) {
  ExtensionsClass::SendNotifyMsg(this, go, eNOTIFY_MSG::Drop, {engine::Ref<GameObject>(DropObj)});
}
void GUINotifyMsgDispatcher::onDragOver(GameObject* go, GameObject* OverObj) {
  ExtensionsClass::SendNotifyMsg(this, go, eNOTIFY_MSG::DragOver, {engine::Ref<GameObject>(OverObj)});
}
void GUINotifyMsgDispatcher::onDragOut(GameObject* go, GameObject* OutObj) {
  ExtensionsClass::SendNotifyMsg(this, go, eNOTIFY_MSG::DragOut, {engine::Ref<GameObject>(OutObj)});
}
void GUINotifyMsgDispatcher::onDrag(GameObject* go, engine::Vector2 delta) {
  ExtensionsClass::SendNotifyMsg(this, go, eNOTIFY_MSG::Drag, {delta});
}

// -- sender

void GUINotifyMsgSender::onClick(GameObject* go) { ExtensionsClass::SendNotifyMsg(this, go ? go : gameObject(), eNOTIFY_MSG::Click); }
// A report without an object is posted from the sender's own object, so the notification still
// starts at this widget.
void GUINotifyMsgSender::onPress(GameObject* go, bool bState) {
  ExtensionsClass::SendNotifyMsg(this, go ? go : gameObject(), eNOTIFY_MSG::Press, {bState});
}
void GUINotifyMsgSender::onSelect(GameObject* go, bool bState) {
  ExtensionsClass::SendNotifyMsg(this, go ? go : gameObject(), eNOTIFY_MSG::Select, {bState});
}
void GUINotifyMsgSender::onChange(GameObject* go) { ExtensionsClass::SendNotifyMsg(this, go ? go : gameObject(), eNOTIFY_MSG::Change); }
