/*
 * Shows a combo banner, then fades it out. Awake stores the panel's own depth and hides the
 * object; ShowCombo raises the panel, fades it in, fills the texts and starts HideRoutine, which
 * puts the depth back and fades out until OnHide deactivates the object.
 */
#include "ui/hud/GUICombo.h"

#include <string>

#include "ui/cards/hand/GUICardMgr.h"
#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Spell_Combo.h"
#include "ui/framework/GUIMgr.h"

void GUICombo::Awake() {
  m_Animation.Reset(gameObject()->GetComponent<engine::Animation>());
  m_BasePanel.Reset(gameObject()->GetComponent<engine::Panel>());
  // Read before ShowCombo first raises the panel; read later, it would hold the raised depth and
  // HideRoutine could not restore the original.
  if (engine::Panel* panel = m_BasePanel.Get()) m_BaseDepth = panel->depth();
  gameObject()->SetActive(false);
}

void GUICombo::ShowCombo(int32_t comboCount) {
  if (engine::Panel* panel = m_BasePanel.Get()) panel->SetDepth(kShownDepth);
  // Both the tween's callback and the routine can outlive the banner, so they hold this reference
  // and test it before use.
  engine::Ref<GUICombo> self(this);
  m_TweenAlphaCtrl.Begin(gameObject(), 0.1f, 0.0f, 1.0f, [self] {
    if (self) self->OnShow();
  }, 0.0f);
  if (engine::Label* count = m_Combo_number.Get()) count->SetText(std::to_string(comboCount));
  const GUICardMgr* hand = GUICardMgr::GetIfSafe();
  const int32_t school = hand ? hand->UseComplateSchoolID : 0;
  const int32_t combo = hand ? hand->UseComboCount : 0;
  // The row is found by the hand's school and combo count, not by comboCount, which only fills the
  // number. Without a matching row the effect text is emptied, so no old text stays.
  const DBC_Spell_Combo* row =
      DBC_Spell_Combo::First([&](const DBC_Spell_Combo& r) { return r.CardSchool == school && r.ComboCount == combo; });
  if (engine::Label* text = m_text_number1.Get()) text->SetText(row ? row->ComboEffectScript() : std::string());
  if (engine::Animation* anim = m_Animation.Get()) {
    anim->Stop();
    anim->Play();
  }
  if (GUIMgr::IsSafe()) GUIMgr::Get()->StartCoroutine(HideRoutine(self));
}

engine::Routine GUICombo::HideRoutine(engine::Ref<GUICombo> self) {
  co_await engine::WaitForSeconds{kShowSeconds};
  if (!self) co_return;
  // The depth is restored before the active test, so a banner that was hidden in the meantime also
  // gets it back.
  if (engine::Panel* panel = self->m_BasePanel.Get()) panel->SetDepth(self->m_BaseDepth);
  if (!self->gameObject()->activeSelf()) co_return;
  self->m_TweenAlphaCtrl.Begin(0.5f, 1.0f, 0.0f, [self] {
    if (self) self->OnHide();
  }, 0.0f);
}

void GUICombo::OnHide() { gameObject()->SetActive(false); }
