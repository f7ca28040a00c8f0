/*
 * Each update advances the fade while its state is Blend and then hands the current model to
 * m_Turner, so fading and turning run side by side. InitState is the one place that restarts the
 * fade, and initialising, closing and a repeated target all go through it. The drag handlers
 * accept events of this part's own object only and pass them to the turner, with a null transform
 * where no model is set.
 */
#include "ui/framework/render3d/GUI3dUITexture.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/widgets/TextureWidget.h"
#include "ui/framework/render3d/GUI3dRenderMgr.h"
#include "ui/framework/GUIWidgetGrayScale.h"

void GUI3dUITexture::onCreate() {
  GUIWndBase::onCreate();
  // A widget already assigned is kept; the component on the own object is only the fallback.
  if (!m_UITexture.Get()) m_UITexture.Reset(gameObject()->GetComponent<engine::TextureWidget>());
}

void GUI3dUITexture::onInitialize() {
  GUIWndBase::onInitialize();
  GUIWidgetGrayScale::Apply(gameObject(), gameObject(), false, true, 0);
  InitState();
}

void GUI3dUITexture::onClose() {
  GUIWndBase::onClose();
  InitState();
}

void GUI3dUITexture::InitState() {
  m_FadeState = FadeState::Blend;
  m_CurrentTime = 0;
  if (engine::TextureWidget* w = m_UITexture.Get()) w->SetAlpha(0);
}

void GUI3dUITexture::SetTargetObject(engine::GameObject* target) {
  // Null never counts as a repeat, so clearing the target leaves the fade alone.
  if (target && target == m_TargetObject.Get()) {
    InitState();
    return;
  }
  m_TargetObject.Reset(target);
}

void GUI3dUITexture::onUpdate() {
  GUIWndBase::onUpdate();
  if (!isActiveAndEnabled() || !m_bInit) return;
  const float dt = engine::Time::deltaTime();
  if (m_FadeState == FadeState::Blend) {
    m_CurrentTime += dt;
    float alpha = 1;
    // With the default m_FadeTime of 0.5, 0.2 seconds give alpha 0.4. A fade time of 0 takes the
    // other branch at once, so there is no division by zero.
    if (m_CurrentTime < m_FadeTime) {
      alpha = m_CurrentTime / m_FadeTime;
    } else {
      m_FadeState = FadeState::Finish;
    }
    if (engine::TextureWidget* w = m_UITexture.Get()) w->SetAlpha(alpha);
  }
  engine::GameObject* model = m_TargetObject.Get();
  m_Turner.Update(model ? model->transform() : nullptr, dt);
}

bool GUI3dUITexture::onDragStart(engine::GameObject* go) {
  if (go != gameObject()) return false;
  engine::GameObject* model = m_TargetObject.Get();
  m_Turner.DragStart(model ? model->transform() : nullptr, false);
  return true;
}

bool GUI3dUITexture::onDrag(engine::GameObject* go, engine::Vector2 delta) {
  engine::GameObject* model = m_TargetObject.Get();
  // Unlike the start of a drag, a move needs a model, because its transform is turned directly.
  if (go != gameObject() || !model) return false;
  m_Turner.Drag(model->transform(), delta.x);
  return true;
}

bool GUI3dUITexture::onDragEnd(engine::GameObject* go) {
  if (!go || go != gameObject()) return false;
  m_Turner.DragEnd();
  return true;
}

void GUI3dUITexture::DelayRotate() {
  engine::GameObject* model = m_TargetObject.Get();
  GUIModelTurner::DelayRotate(model ? model->transform() : nullptr);
}

#ifdef CLIENT_DEVELOPER_TOOLS
void GUI3dUITexture::ShowPlayerSample() {
  if (GUI3dRenderMgr* mgr = GUI3dRenderMgr::Get()) mgr->ShowPlayerSample(m_SamplePlayerJob, this);
}
void GUI3dUITexture::ShowNpcSample() {
  if (GUI3dRenderMgr* mgr = GUI3dRenderMgr::Get()) mgr->ShowNpcSample(m_SampleNpcOrMonsterID, this);
}
void GUI3dUITexture::ShowMonsterSample() {
  if (GUI3dRenderMgr* mgr = GUI3dRenderMgr::Get()) mgr->ShowMonsterSample(m_SampleNpcOrMonsterID, this);
}
#endif
