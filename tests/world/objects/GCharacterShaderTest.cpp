// The character's switchboard of looks: which renderers and materials it
// tracks, and looks reaching equipment attached later.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "support/EngineTest.h"
#include "world/objects/GCharacterShader.h"

namespace {

// Builds small models out of single-material renderers and follows which of them the shader
// switchboard tracks and changes. The burn look stands for the looks in general: it is switched on
// once, then checked on the model's pieces and on a sword attached afterwards. Init has to come
// before OnCreateResource, which gathers the renderers that later calls add to, remove from or
// empty.
class GCharacterShaderTest : public testsupport::EngineTest {
 protected:
  // The material takes the piece's name so that FindMaterial can look it up. Without a parent the
  // piece stands outside the model, as a weapon does before it is attached.
  static engine::MeshRenderer* Piece(const std::string& name, const std::string& shader, engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>(std::make_shared<engine::Shader>(shader));
    material->name = name;
    renderer->SetSharedMaterials({material});
    return renderer;
  }
  static bool Burning(engine::Renderer* r) { return r->materials().front()->IsKeywordEnabled("ENABLE_CHR_BURN"); }
  static bool Tracked(const GCharacterShader& s, engine::Renderer* r) {
    const auto& all = s.GetRenderers();
    return std::find(all.begin(), all.end(), r) != all.end();
  }
};

TEST_F(GCharacterShaderTest, TracksTheModelsOwnRenderersOnceAndLooksReachLaterPieces) {
  engine::GameObject* model = engine::GameObject::Create("Model");
  engine::MeshRenderer* body = Piece("Body", "Tulvo/Character/Body", model);
  engine::MeshRenderer* glow = Piece("Glow", "Tulvo/FX/Glow", model);
  engine::MeshRenderer* circle = Piece("Circle", "Tulvo/Character/Shadow", model);
  // A renderer with no material, which must not turn up among the tracked ones.
  engine::GameObject::Create("Bare", model->transform())->AddComponent<engine::MeshRenderer>();
  GCharacterShader shader;
  EXPECT_FALSE(shader.Init(nullptr, nullptr));
  // The circle is passed separately and stays untracked, although its shader is a character shader
  // like the body's.
  ASSERT_TRUE(shader.Init(model, circle->gameObject()));
  shader.OnCreateResource();
  shader.OnCreateResource();
  // Collecting twice leaves each renderer listed once, in the order of the model's children.
  EXPECT_EQ(shader.GetRenderers(), (GCharacterShader::Renderers{body, glow}));
  ASSERT_EQ(shader.GetMaterials().size(), 1u);  // the effect shader's material stays out
  EXPECT_EQ(shader.GetMaterials()[0], body->materials()[0]);

  shader.EnableBurnShader();
  EXPECT_TRUE(Burning(body));
  // The glow's renderer is tracked but its material is not, so the look passes it by.
  EXPECT_FALSE(Burning(glow));
  EXPECT_FALSE(Burning(circle));

  // A weapon attached later burns at once; attached twice it is tracked once.
  engine::MeshRenderer* sword = Piece("Sword", "Tulvo/Character/Body", nullptr);
  shader.OnAttachItem({sword, sword});
  shader.OnAttachItem({sword});
  EXPECT_TRUE(Burning(sword));
  EXPECT_EQ(std::count(shader.GetRenderers().begin(), shader.GetRenderers().end(), sword), 1);
  // The body's material and the sword's, counted once despite three attachments.
  EXPECT_EQ(shader.GetMaterials().size(), 2u);

  // Detaching what never came changes nothing; the sword leaves with its material.
  engine::MeshRenderer* stranger = Piece("Stranger", "Tulvo/Character/Body", nullptr);
  shader.OnDetachItem({stranger});
  // Body, glow and sword remain.
  EXPECT_EQ(shader.GetRenderers().size(), 3u);
  shader.OnDetachItem({sword});
  EXPECT_FALSE(Tracked(shader, sword));
  EXPECT_EQ(shader.FindMaterial("Sword").size(), 0u);
  // Part of a name is enough for a match: "Bo" finds "Body".
  EXPECT_EQ(shader.FindMaterial("Bo").size(), 1u);

  // Back to the pool: defaults, lists emptied.
  shader.OnFreeItem();
  // The burn is taken off the body's material as well; emptying the lists alone would leave it
  // burning.
  EXPECT_FALSE(Burning(body));
  EXPECT_TRUE(shader.GetRenderers().empty());
  EXPECT_TRUE(shader.GetMaterials().empty());
}

}  // namespace
