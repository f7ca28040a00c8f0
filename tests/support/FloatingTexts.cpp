/*
 * Opens the floating-text window and reads back or closes the texts under it. Each call finds the
 * window afresh through the manager and walks the children of its m_FontAnimation transform, so
 * nothing is kept between calls. Open has to succeed first: without that parent Up returns an
 * empty list, and Lines and CloseAll, which are built on Up, have nothing to work on.
 */
#include "support/FloatingTexts.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/effects/GFontAnimationMgr.h"
#include "support/UITest.h"
#include "ui/framework/GUIFontAnimation.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIWndFontAnimation.h"
#include "ui/widgets/GUIAnimation.h"

namespace testsupport {

namespace {

// The floating-text manager's window (its handle is the window the binding
// handed out), null without one.
GUIWndFontAnimation* WindowOf(const GFontAnimationMgr* texts) {
  return texts ? static_cast<GUIWndFontAnimation*>(texts->m_Font.Get()) : nullptr;
}

}  // namespace

bool FloatingTexts::Open() {
  if (!GUIMgr::IsSafe() && !MakeWindowManager()) return false;
  GFontAnimationMgr* texts = GFontAnimationMgr::Get();
  if (!texts) return false;
  texts->ModeStart();
  // The window takes its parts' parent at its start, a frame later.
  engine::Engine* frames = engine::Engine::Current();
  // Ends at the first frame that fills m_FontAnimation, after five at most. Without a running
  // engine no frame is stepped, and the check below alone decides the result.
  for (int i = 0; frames && i < 5 && WindowOf(texts) && !WindowOf(texts)->m_FontAnimation; ++i)
    frames->Step(1.0f / 30.0f);
  return WindowOf(texts) && WindowOf(texts)->m_FontAnimation;
}

std::vector<FloatingTexts::Text> FloatingTexts::Up() {
  std::vector<Text> out;
  const GFontAnimationMgr* texts = GFontAnimationMgr::IsSafe() ? GFontAnimationMgr::Get() : nullptr;
  const GUIWndFontAnimation* window = WindowOf(texts);
  const engine::Transform* parent = window ? window->m_FontAnimation.Get() : nullptr;
  if (!parent) return out;
  for (engine::Transform* child : parent->children()) {
    engine::GameObject* go = child->gameObject();
    // A child that is switched off but still parented here does not count as up, nor does one
    // without a GUIFontAnimation.
    const GUIFontAnimation* font = go->activeSelf() ? go->GetComponent<GUIFontAnimation>() : nullptr;
    if (!font) continue;
    const engine::GameObject* socket = font->m_Target.Get();
    out.push_back({font->m_OwnerUnitID, font->m_Type, font->Label ? font->Label->text() : std::string(),
                   socket ? socket->GetName() : std::string(), go});
  }
  return out;
}

std::vector<std::string> FloatingTexts::Lines() {
  std::vector<std::string> out;
  for (const Text& t : Up()) out.push_back(ToString(t.kind) + (t.text.empty() ? "" : " " + t.text));
  return out;
}

void FloatingTexts::CloseAll() {
  // Up hands back its own list, so a close that changes the parent's children does not disturb
  // this loop.
  for (const Text& t : Up())
    if (auto* animation = t.object->GetComponentInChildren<GUIAnimation>(true)) animation->OnCloseUI();
}

}  // namespace testsupport
