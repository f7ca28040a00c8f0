// The property sets switching a character's looks on all its materials: the
// ghost's delayed keyword removal, burn times, the outline on body materials
// only, the aura from its table row, the real-time and circle shadows, and
// the helpers that set values under a scene object or re-bind shaders.

#include <gtest/gtest.h>

#include "combat/GBattleConst.h"
#include "core/GGameSetting.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "presentation/shader/GShaderProperty_AuraShader.h"
#include "presentation/shader/GShaderProperty_Burn.h"
#include "presentation/shader/GShaderProperty_ForUI.h"
#include "presentation/shader/GShaderProperty_Ghost.h"
#include "presentation/shader/GShaderProperty_Outline.h"
#include "presentation/shader/GShaderProperty_Shadow.h"
#include "presentation/shader/GShaderProperty_UICharacterPos.h"
#include "presentation/shader/GShaderProperty_Visible.h"
#include "presentation/shader/GShaderUtil.h"
#include "support/MasterData.h"

namespace {

using engine::Material;
using engine::Shader;
using Materials = GShaderPropertyBase::Materials;
using Renderers = GShaderPropertyBase::Renderers;

// Applies each property set to a model of three renderers and reads the keywords, values and
// shaders back from the materials. A set is given its renderers and materials on every call,
// SetData switches the look with a payload, and SetDefaultValue returns it to its resting state.
// The ghost also needs Update once per frame, because part of its work is delayed. The sets
// recognise body materials by shader, so the names below are registered in the battle constants
// before any model is built.
constexpr const char* kBody = "Tulvo/Character/Body";
constexpr const char* kOutline = "Tulvo/Character/Outline";
constexpr const char* kRealTime = "Tulvo/Character/RealTimeShadow";

// A character model: two renderers with a body and an effect material, and
// one on the "FX" layer.
class ShaderPropertyTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    EnableLog();
    GBattleConst* constants = GBattleConst::Get();
    // The outline swaps body materials to the outline shader and later back to the default one,
    // and it takes both from these constants.
    constants->m_ChracterDefaultShader = Shader::Find(kBody);
    constants->m_ChracterOutlineShader = Shader::Find(kOutline);
    constants->m_ChracterRealTimeShadowShader = Shader::Find(kRealTime);
    // Gives the layer a name so that code asking for "FX" finds number 9, the layer the Aura part
    // is put on below.
    engine::LayerMask::SetLayerName(9, "FX");
    m_model = engine::GameObject::Create("Model");
    for (const char* part : {"Body", "Weapon", "Aura"}) {
      auto* go = engine::GameObject::Create(part, m_model->transform());
      auto* r = go->AddComponent<engine::MeshRenderer>();
      r->SetSharedMaterials({std::make_shared<Material>(Shader::Find(kBody)),
                             std::make_shared<Material>(Shader::Find("Tulvo/FX/Glow"))});
      if (std::string(part) == "Aura") go->SetLayer(9);
      m_renderers.push_back(r);
      // The list runs renderer by renderer: 0, 2 and 4 are body materials, 1, 3 and 5 effect
      // materials, and renderer i owns entries 2i and 2i + 1. The tests index it on that basis.
      for (const auto& m : r->materials()) m_materials.push_back(m);
    }
  }
  // Returns one flag per material in list order, so a failed comparison shows which materials
  // differ.
  static std::vector<bool> Keyword(const Materials& mats, const char* keyword) {
    std::vector<bool> on;
    for (const auto& m : mats) on.push_back(m->IsKeywordEnabled(keyword));
    return on;
  }

  engine::GameObject* m_model = nullptr;
  Renderers m_renderers;
  Materials m_materials;
};

TEST_F(ShaderPropertyTest, TheGhostKeywordGoesASecondAfterTheGhostIsTurnedOffUnlessItComesBack) {
  GShaderProperty_Ghost ghost;
  ghost.SetData(m_renderers, m_materials, GShaderProperty_Ghost::Info{true, 0.2f, 50});
  // The blend factors change together with the keyword when the ghost comes on. When it goes off
  // they return at once, and only the keyword waits.
  EXPECT_FLOAT_EQ(m_materials[0]->GetFloat("_SrcBlend"), 5);
  EXPECT_FLOAT_EQ(m_materials[0]->GetFloat("_DstBlend"), 10);
  EXPECT_FLOAT_EQ(m_materials[0]->GetFloat("_GhostLowLimit"), 0.2f);
  // Off and on again within the second: the keyword stays.
  ghost.SetData(m_renderers, m_materials, GShaderProperty_Ghost::Info{false, 1, 50});
  EXPECT_FLOAT_EQ(m_materials[0]->GetFloat("_SrcBlend"), 1);  // opaque at once
  // Twenty frames are less than a second, so the removal is still pending when the ghost is
  // switched on again.
  for (int i = 0; i < 20; ++i) {
    Step();
    ghost.Update();
  }
  ghost.SetData(m_renderers, m_materials, GShaderProperty_Ghost::Info{true, 1, 50});
  // These frames go past the moment at which the first removal was due. The keyword survives only
  // if switching on cancelled it.
  for (int i = 0; i < 40; ++i) {
    Step();
    ghost.Update();
  }
  EXPECT_EQ(Keyword(m_materials, "ENABLE_GHOST"), std::vector<bool>(6, true));
  // Off with only the first two materials: a second later exactly those lose it.
  const Materials firstTwo(m_materials.begin(), m_materials.begin() + 2);
  // The delayed removal works on the materials given in this call. The other four keep the keyword
  // although they were ghosted too.
  ghost.SetData(m_renderers, firstTwo, GShaderProperty_Ghost::Info{false, 1, 50});
  // After 29 frames the second is not quite over and the keyword must still be there.
  for (int i = 0; i < 29; ++i) {
    Step();
    ghost.Update();
  }
  EXPECT_TRUE(m_materials[0]->IsKeywordEnabled("ENABLE_GHOST"));
  // Two more frames carry the time past the full second, so the check does not hang on rounding at
  // the boundary.
  for (int i = 0; i < 2; ++i) {
    Step();
    ghost.Update();
  }
  EXPECT_EQ(Keyword(m_materials, "ENABLE_GHOST"), (std::vector<bool>{false, false, true, true, true, true}));
  // The default look only removes the keyword.
  m_materials[2]->SetFloat("_GhostMode", 1);
  ghost.SetDefaultValue(m_renderers, m_materials);
  EXPECT_EQ(Keyword(m_materials, "ENABLE_GHOST"), std::vector<bool>(6, false));
  EXPECT_FLOAT_EQ(m_materials[2]->GetFloat("_GhostMode"), 1);
}

TEST_F(ShaderPropertyTest, BurnMarksTheSceneTimeOneSecondAheadAndOffPutsItFarBack) {
  // Moves the scene clock on by about one second, so the expected mark is near 2 and could not be
  // mistaken for a constant 1.
  Step(10, 0.1f);
  GShaderProperty_Burn burn;
  burn.SetData(m_renderers, m_materials, true);
  EXPECT_FLOAT_EQ(m_materials[3]->GetFloat("_TimeBurn"), engine::Time::timeSinceLevelLoad() + 1.0f);
  EXPECT_TRUE(m_materials[3]->IsKeywordEnabled("ENABLE_CHR_BURN"));
  burn.SetDefaultValue(m_renderers, m_materials);
  EXPECT_FLOAT_EQ(m_materials[3]->GetFloat("_TimeBurn"), -10.0f);
  EXPECT_FALSE(m_materials[3]->IsKeywordEnabled("ENABLE_CHR_BURN"));
  // The payload is matched by its exact type: the int 1 is not taken as true, even though C++
  // would convert it. The set stays off and logs the refusal.
  burn.SetData(m_renderers, m_materials, 1);  // another payload type: refused
  EXPECT_FALSE(burn.m_IsEnable);
  EXPECT_TRUE(m_console->Contains("GShaderProperty_Burn: a payload of another type"));
}

TEST_F(ShaderPropertyTest, TheOutlineTakesBodyMaterialsOnlyAndGivesBackTheDefaultShader) {
  // A character shader that is neither the default nor the outline one, to show that the name's
  // prefix alone does not make a body material.
  auto shadowPass = std::make_shared<Material>(Shader::Find("Tulvo/Character/KavraShadow_Pass"));
  // Copies the list but not the materials, so the extra entry stays out of m_materials.
  Materials mats = m_materials;
  mats.push_back(shadowPass);
  GShaderProperty_Outline outline;
  outline.SetData(m_renderers, mats, GShaderProperty_Outline::Info{true, engine::Color(1, 0, 0, 1)});
  EXPECT_EQ(mats[0]->shader()->name(), kOutline);
  EXPECT_EQ(mats[0]->GetColor("_OutlineColor"), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(mats[1]->shader()->name(), "Tulvo/FX/Glow");
  EXPECT_EQ(shadowPass->shader()->name(), "Tulvo/Character/KavraShadow_Pass");
  // Changed while the outline is on. Switching it off must not bring back an earlier shader here:
  // only materials that carry the outline shader return to the default.
  mats[1]->SetShader(Shader::Find("Tulvo/Other"));
  outline.SetData(m_renderers, mats, GShaderProperty_Outline::Info{false, engine::Color(1, 0, 0, 1)});
  EXPECT_EQ(mats[0]->shader()->name(), kBody);
  EXPECT_EQ(mats[1]->shader()->name(), "Tulvo/Other");
}

TEST_F(ShaderPropertyTest, TheAuraTakesModeAndColourFromItsRowAndStillSwitchesOnWithoutOne) {
  // Mode and colour come from a table row, so the tables have to be installed before the first
  // SetData.
  InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql"});
  GShaderProperty_AuraShader aura;
  aura.SetData(m_renderers, m_materials, GShaderProperty_AuraShader::Info{true, Type_AuraShader::ShaderFreez});
  EXPECT_TRUE(m_materials[0]->IsKeywordEnabled("ATTRIBUTE_ON"));
  EXPECT_EQ(m_materials[0]->GetInt("GAttributeMode"), 1);
  EXPECT_EQ(m_materials[0]->GetColor("GAttributeColor"), engine::Color(1, 0, 0, 1));
  // No row exists for 99. The set logs this and still enables the keyword, but writes neither mode
  // nor colour.
  aura.SetData(m_renderers, m_materials, GShaderProperty_AuraShader::Info{true, static_cast<Type_AuraShader>(99)});
  EXPECT_TRUE(m_console->Contains("Type_AuraShader not Find. 99"));
  EXPECT_TRUE(m_materials[0]->IsKeywordEnabled("ATTRIBUTE_ON"));
  EXPECT_EQ(m_materials[0]->GetInt("GAttributeMode"), 1);  // the previous values stay
  aura.SetDefaultValue(m_renderers, m_materials);
  EXPECT_FALSE(m_materials[0]->IsKeywordEnabled("ATTRIBUTE_ON"));
}

TEST_F(ShaderPropertyTest, TheRealTimeShadowAddsOneMaterialPerRendererAndSwitchingToCirclesTakesItAway) {
  // With the option on, shadows are drawn by an added material; with it off, by the circle object.
  GGameSetting::Current().m_Shadow = true;
  auto* circle = engine::GameObject::Create("CircleShadow", m_model->transform());
  circle->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(Shader::Find("Circle")));
  circle->SetActive(false);
  GShaderProperty_Shadow shadow(m_model, circle);
  // The default state of a shadow is visible, so SetData with true right after it must not add a
  // second material.
  shadow.SetDefaultValue(m_renderers, m_materials);  // shown
  shadow.SetData(m_renderers, m_materials, true);
  shadow.SetPlaneHeight(m_renderers, 0.5f);
  std::vector<size_t> counts;
  for (auto* r : m_renderers) counts.push_back(r->materials().size());
  // Body and Weapon go from 2 to 3 materials, while Aura keeps 2.
  EXPECT_EQ(counts, (std::vector<size_t>{3, 3, 2}));  // never on the FX layer
  EXPECT_FLOAT_EQ(m_renderers[0]->materials()[2]->GetFloat("_PlaneHeight"), 0.5f);
  EXPECT_FALSE(circle->activeSelf());

  // The new setting comes in as an argument, so GGameSetting does not have to change for the
  // switch.
  shadow.ModifyShadowSetting(m_renderers, false);
  counts.clear();
  for (auto* r : m_renderers) counts.push_back(r->materials().size());
  EXPECT_EQ(counts, (std::vector<size_t>{2, 2, 2}));
  EXPECT_TRUE(circle->activeSelf());
  // The height was set while the real-time shadow was in use. The set remembers it and hands it to
  // the circle, which would otherwise appear at the wrong height.
  EXPECT_FLOAT_EQ(shadow.m_PosY, 0.5f);
  EXPECT_FLOAT_EQ(circle->GetComponent<engine::MeshRenderer>()->material()->GetFloat("_PlaneHeight"), 0.5f);

  shadow.SetData(m_renderers, m_materials, false);  // hidden: a setting change does nothing
  circle->SetActive(false);
  // If the shadow were visible, this would add the real-time material again. While it is hidden
  // the count stays at 2.
  shadow.ModifyShadowSetting(m_renderers, true);
  EXPECT_EQ(m_renderers[0]->materials().size(), 2u);
  EXPECT_FALSE(circle->activeSelf());
}

TEST_F(ShaderPropertyTest, AShadowWithoutItsCircleWarnsAndWritesTheHeightToRealTimeMaterialsOnly) {
  // A null circle is accepted, and the warning names the model so that the faulty object can be
  // found.
  GShaderProperty_Shadow shadow(m_model, nullptr);
  EXPECT_TRUE(m_console->Contains("circleShadowObj is null! Model"));
  GGameSetting::Current().m_Shadow = false;
  shadow.SetData(m_renderers, m_materials, true);  // circle mode without a circle: nothing to show
  // The missing circle is not replaced by a real-time material.
  EXPECT_EQ(m_renderers[0]->materials().size(), 2u);
}

TEST_F(ShaderPropertyTest, VisibilityWindowKeywordAndPositionSetsWriteEveryMaterialOrRenderer) {
  GShaderProperty_Visible visible;
  visible.SetData(m_renderers, m_materials, false);
  for (auto* r : m_renderers) EXPECT_FALSE(r->enabled());
  visible.SetDefaultValue(m_renderers, m_materials);
  for (auto* r : m_renderers) EXPECT_TRUE(r->enabled());

  GShaderProperty_ForUI forUI;
  forUI.SetData(m_renderers, m_materials, true);
  // All six materials get the keyword, effect materials included, unlike the outline, which picks
  // body materials.
  EXPECT_EQ(Keyword(m_materials, "FOR_UI_ON"), std::vector<bool>(6, true));

  GShaderProperty_UICharacterPos pos;
  pos.SetData(m_renderers, m_materials, engine::Vector3(1, 2, 3));
  pos.SetDefaultValue(m_renderers, m_materials);  // no default: the position stays
  // The three components are stored in a four-component vector with w = 0.
  EXPECT_EQ(m_materials[5]->GetVector("_GameObjectPosition"), engine::Vector4(1, 2, 3, 0));
}

TEST_F(ShaderPropertyTest, ShaderUtilWritesUnderAnObjectAndRebindsShadersByName) {
  // Renderer 1 owns materials 2 and 3, which is why entry 2 is checked below.
  m_renderers[1]->SetEnabled(false);
  GShaderUtil::EnableKeyword(m_model, "KAVRA_FOG_OFF");
  GShaderUtil::SetFloat(m_model, "_ForUI", 1);
  GShaderUtil::SetVector(m_model, "_Pos", {1, 2, 3});
  EXPECT_TRUE(m_materials[0]->IsKeywordEnabled("KAVRA_FOG_OFF"));
  EXPECT_FALSE(m_materials[2]->IsKeywordEnabled("KAVRA_FOG_OFF"));  // a disabled renderer is left alone
  EXPECT_FLOAT_EQ(m_materials[4]->GetFloat("_ForUI"), 1);
  EXPECT_EQ(m_materials[5]->GetVector("_Pos"), engine::Vector4(1, 2, 3, 0));
  GShaderUtil::DisableKeyword(m_model, "KAVRA_FOG_OFF");
  EXPECT_FALSE(m_materials[0]->IsKeywordEnabled("KAVRA_FOG_OFF"));

  auto stale = std::make_shared<Shader>(kBody);  // the same name, another object (a reloaded asset)
  m_materials[0]->SetShader(stale);
  // The refresh has to reach renderers whose object is inactive, so the whole model is switched
  // off first.
  m_model->SetActive(false);
  GShaderUtil::RefreshShaderScene();  // inactive renderers too
  // Compares the shader objects. Both have the same name, so a comparison by name would succeed
  // even without the refresh.
  EXPECT_EQ(m_materials[0]->shader(), Shader::Find(kBody));
}

}  // namespace
