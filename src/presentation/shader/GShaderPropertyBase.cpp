/*
 * Supplies empty defaults, so a derived set overrides only the operations it needs, and the shader
 * test that tells body materials from the rest. That test works by exclusion: a shader name that
 * no rule rejects counts as a character shader, so a new kind of helper shader needs its own rule
 * here.
 */
#include "presentation/shader/GShaderPropertyBase.h"

#include <string>

#include "combat/GBattleConst.h"
#include "core/GLog.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "masterdata/store/GGameConst.h"

void GShaderPropertyBase::SetData(const Renderers&, const Materials&, const std::any&) {}
void GShaderPropertyBase::ApplyData(const Renderers&, const Materials&) {}
void GShaderPropertyBase::SetDefaultValue(const Renderers&, const Materials&) {}

void GShaderPropertyBase::WarnPayload(const char* set) { GLog::LogWarning("{0}: a payload of another type", set); }

bool GShaderPropertyBase::IsCharacterShader(const engine::Material* material) {
  if (!material || !material->shader()) return false;
  const std::string& name = material->shader()->name();
  const GBattleConst* constants = GBattleConst::Get();
  auto nameOf = [](const std::shared_ptr<engine::Shader>& s) { return s ? s->name() : std::string(); };
  // The names come from the battle constants; before those exist, the shadow name falls back to a
  // fixed one.
  const std::string shadowName = constants ? constants->m_CharacterShadowName : "KavraShadow";
  const std::string realTime = constants ? nameOf(constants->m_ChracterRealTimeShadowShader) : std::string();
  const std::string outline = constants ? nameOf(constants->m_ChracterOutlineShader) : std::string();
  // The shadow name may appear anywhere in the shader's name, whereas the real-time shadow shader
  // below must match in full.
  if (name.find(shadowName) != std::string::npos) return false;
  if (name == realTime) return false;
  if (name.find(GGameConst::FxShaderName) != std::string::npos) return false;
  if (name.find(outline) != std::string::npos) return false;
  return true;
}
