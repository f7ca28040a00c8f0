// Model sockets and dummies.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/EngineTest.h"
#include "engine/render/Shader.h"
#include "world/objects/GCharacterLightDirectionForUI.h"
#include "world/objects/GDummy_Data.h"
#include "world/objects/GSocketCtrl.h"

namespace {

// Exercises socket lookup, dummy placement and the published UI light on a small hand-built
// hierarchy. SetUp puts a model at (1, 0, 0) with a head and a neck bone and fills the socket list
// before the first lookup, faulty entries included. The socket tests then read objects and
// positions through the component and count the console lines that the lookups leave behind. The
// dummy test hangs its own objects on the same bones, while the light test builds separate objects
// and reads global shader values after one step.
class GSocketCtrlTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EnableLog();
    m_model = engine::GameObject::Create("Model");
    m_model->transform()->SetPosition(engine::Vector3(1, 0, 0));
    m_head = engine::GameObject::Create("HeadBone", m_model->transform());
    m_head->transform()->SetLocalPosition(engine::Vector3(0, 2, 0));
    m_neck = engine::GameObject::Create("NeckBone", m_model->transform());
    m_sockets = m_model->AddComponent<GSocketCtrl>();
    // The second Head entry exercises the duplicate rule and the null Chest entry the unset rule.
    // Mouth is left out so that one lookup finds no entry at all.
    m_sockets->m_SocketInfos = {GSocketInfo(Type_Socket::Head, m_head), GSocketInfo(Type_Socket::Head, m_neck),
                                GSocketInfo(Type_Socket::Chest, nullptr)};
  }
  size_t Warnings(const std::string& fragment) const {
    size_t n = 0;
    // The comparison adds 0 or 1, so a line counts once however often it holds the fragment.
    for (const auto& l : m_console->lines()) n += l.text.find(fragment) != std::string::npos;
    return n;
  }
  engine::GameObject* m_model = nullptr;
  engine::GameObject* m_head = nullptr;
  engine::GameObject* m_neck = nullptr;
  GSocketCtrl* m_sockets = nullptr;
};

TEST_F(GSocketCtrlTest, TheFirstSocketOfATypeWinsAndAMissingOneFallsBackToTheModelOnce) {
  EXPECT_EQ(m_sockets->GetSocketObj(Type_Socket::Head), m_head);
  // The head's local (0, 2, 0) on top of the model's (1, 0, 0) gives (1, 2, 0).
  EXPECT_EQ(m_sockets->GetWorldPos(Type_Socket::Head), engine::Vector3(1, 2, 0));
  // Two Head lookups have run, yet each fault in the list is reported once, and Chest is reported
  // although nothing asked for it.
  EXPECT_EQ(Warnings("duplicate socket type. Model Head"), 1u);
  EXPECT_EQ(Warnings("socket not setting. Model Chest"), 1u);

  EXPECT_EQ(m_sockets->GetSocketObj(Type_Socket::Mouth), m_model);
  EXPECT_EQ(m_sockets->GetWorldPos(Type_Socket::Mouth), engine::Vector3(1, 0, 0));
  // The failed lookup leaves an entry for Mouth that points at the model, so these three calls
  // warn only once.
  EXPECT_EQ(m_sockets->GetSocketInfo(Type_Socket::Mouth)->m_TargetBone.Get(), m_model);
  EXPECT_EQ(Warnings("socket find fail. Model Mouth"), 1u);

  // A bone gone after the cache was built.
  engine::Object::DestroyImmediate(m_head);
  // The neck, the second Head entry, does not step in for the lost bone: the object is null and
  // the position is the model's own.
  EXPECT_EQ(m_sockets->GetSocketObj(Type_Socket::Head), nullptr);
  EXPECT_EQ(m_sockets->GetWorldPos(Type_Socket::Head), engine::Vector3(1, 0, 0));
  // One warning for each of the two calls above, unlike the failed find, which is reported once.
  EXPECT_EQ(Warnings("socket targetBone is null. Model Head"), 2u);
}

TEST_F(GSocketCtrlTest, ADummyIsTheLastMatchOrIsMadeUnderTheSocketGroup) {
  // Created after both bones, the group is the model's last child, so its FxPoint comes after the
  // head's.
  engine::GameObject* group = engine::GameObject::Create("SocketGroup", m_model->transform());
  engine::GameObject* first = engine::GameObject::Create("FxPoint", m_head->transform());
  engine::GameObject* last = engine::GameObject::Create("FxPoint", group->transform());
  engine::GameObject* hidden = engine::GameObject::Create("FxPoint", m_neck->transform());
  hidden->SetActive(false);
  GDummy_Data dummy;
  dummy.m_Name = "FxPoint";
  dummy.FindDummyObj(m_model);
  EXPECT_EQ(dummy.m_Target.Get(), last);
  (void)first;

  // Already at the position: nothing is made.
  dummy.CreateDummyObj(m_model, "FxPoint", last->transform()->position());
  EXPECT_EQ(dummy.m_Target.Get(), last);
  EXPECT_EQ(group->transform()->childCount(), 1);
  // Elsewhere: a new one under the socket group at that local position.
  dummy.CreateDummyObj(m_model, "FxPoint2", engine::Vector3(0, 3, 0));
  ASSERT_NE(dummy.m_Target.Get(), last);
  EXPECT_EQ(dummy.m_Target->transform()->parent(), group->transform());
  EXPECT_EQ(dummy.m_Name, "FxPoint2");
  EXPECT_EQ(dummy.m_Target->transform()->localPosition(), engine::Vector3(0, 3, 0));

  GDummy_Data none;
  none.m_Name = "Nowhere";
  // The group is the neck's sibling, not its child, so there is no socket group below this owner
  // and the call ends in the log line checked next.
  none.CreateDummyObj(m_neck, "Nowhere", engine::Vector3());
  EXPECT_TRUE(m_console->Contains("Doesn't have any Dummy  : Target Empty Name : Nowhere"));
  none.Naming();
  EXPECT_EQ(none.m_Name, "");
  none.FindDummyObj(nullptr);
  EXPECT_TRUE(m_console->Contains("ERROR : Owner is Null"));
}

TEST_F(GSocketCtrlTest, TheWindowLightIsPublishedAtStart) {
  engine::GameObject* light = engine::GameObject::Create("UILight");
  light->transform()->SetPosition(engine::Vector3(1, 2, 3));
  light->transform()->SetEulerAngles(engine::Vector3(0, 90, 0));  // looking along +X: backward is -X
  engine::GameObject* holder = engine::GameObject::Create("LightHolder");
  // The component is added while its holder is inactive, so that the light is assigned before
  // activation and the step let it start.
  holder->SetActive(false);
  holder->AddComponent<GCharacterLightDirectionForUI>()->uILightDirectionData = light;
  holder->SetActive(true);
  Step();
  engine::Vector4 dir = engine::Shader::GetGlobalVector("GLightDirection_ForUI");
  // The rotation by 90 degrees leaves rounding errors in x and z, hence the tolerance; w must be
  // exactly 0.
  EXPECT_NEAR(dir.x, -1, 1e-5f);
  EXPECT_NEAR(dir.z, 0, 1e-5f);
  EXPECT_EQ(dir.w, 0);
  engine::Vector4 pos = engine::Shader::GetGlobalVector("_SubLightPosition");
  EXPECT_EQ(engine::Vector3(pos.x, pos.y, pos.z), engine::Vector3(1, 2, 3));
}

}  // namespace
