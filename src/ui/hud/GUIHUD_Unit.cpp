/*
 * Supplies the default behaviour of a unit frame: the name label and the aura bar are served here,
 * and the other change handlers do nothing. The registry can thus send a change to a frame of
 * whatever kind, and a subclass overrides just what it displays.
 */
#include "ui/hud/GUIHUD_Unit.h"

#include "ui/hud/battle/GUIHUD_BattleAura.h"
#include "ui/widgets/GUIKavraFont.h"

G_ENUM_TABLE(eHUDUnitKind, G_HUD_UNIT_KIND_VALUES)

bool GUIHUD_Unit::Initialize(const std::any& /*data*/) { return true; }

// Leaves the kind, the labels and the active state alone; hiding the frame is up to the registry.
void GUIHUD_Unit::Clear() {
  m_ObjectID = 0;
  if (GUIHUD_BattleAura* auras = m_Auras.Get()) auras->Close();
  m_RegistOnCompleted = nullptr;
}

// The base accepts every id; frames that must tell units apart override this.
bool GUIHUD_Unit::IdCheck(uint64_t /*id*/) { return true; }
void GUIHUD_Unit::OnChangeRegen(int32_t) {}
void GUIHUD_Unit::OnChangeHp(int32_t, int32_t) {}
void GUIHUD_Unit::OnChangeHpMax(int32_t, int32_t) {}

void GUIHUD_Unit::OnChangeAuras(const AuraList* auras) {
  if (GUIHUD_BattleAura* bar = m_Auras.Get()) bar->UpdateData(auras);
}

void GUIHUD_Unit::OnChangeLv(int32_t, bool) {}

void GUIHUD_Unit::OnChangeName(const std::string* name) {
  if (GUIKavraFont* label = m_MyName.Get(); label && name) label->SetText(*name);
}

void GUIHUD_Unit::OnChangeMp(int32_t, int32_t) {}
void GUIHUD_Unit::OnChangeMpMax(int32_t, int32_t) {}
void GUIHUD_Unit::OnChangeSchool(Type_School) {}
void GUIHUD_Unit::OnChangePortrait() {}
void GUIHUD_Unit::OnChangeFrame() {}
void GUIHUD_Unit::OnChangeVip(int32_t) {}
void GUIHUD_Unit::OnChangePortrait(int32_t, int32_t) {}
void GUIHUD_Unit::OnChangeBattlePoint(int32_t) {}
void GUIHUD_Unit::OnChangeTitle(int32_t) {}
void GUIHUD_Unit::OnChangeExp(float) {}
void GUIHUD_Unit::OnChangeLeaderIcon(bool) {}

void GUIHUD_Unit::Callback() {
  // Calling an empty std::function would throw, hence the test.
  if (m_RegistOnCompleted) m_RegistOnCompleted();
}
