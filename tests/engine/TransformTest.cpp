// World poses kept between reads: after any change of a transform, of its
// parent or of an ancestor, every transform of the tree reads the pose its
// chain of local poses gives, and the world version of exactly the changed
// ones moves on.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The world matrix and rotation from the chain of local poses, computed afresh.
Matrix4x4 ChainMatrix(const Transform* t) {
  const Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
  return t->parent() ? ChainMatrix(t->parent()) * local : local;
}
Quaternion ChainRotation(const Transform* t) {
  return t->parent() ? ChainRotation(t->parent()) * t->localRotation() : t->localRotation();
}

// Exactly equal: the kept pose is made by the same operations in the same order.
bool Same(const Matrix4x4& a, const Matrix4x4& b) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (a(r, c) != b(r, c)) return false;
  return true;
}
bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

struct Probe : Behaviour {
  Vector3* seen = nullptr;
  void OnDestroy() override { *seen = transform()->position(); }
};

class TransformTest : public testsupport::EngineTest {
 protected:
  // root - a - b - c, and root - d; every one off the origin, turned and scaled.
  void SetUp() override {
    EngineTest::SetUp();
    for (const char* name : {"root", "a", "b", "c", "d"}) {
      const std::string n = name;
      Transform* parent = n == "root" ? nullptr : n == "a" || n == "d" ? t["root"] : n == "b" ? t["a"] : t["b"];
      Transform* made = GameObject::Create(n, parent)->transform();
      const float k = static_cast<float>(t.size() + 1);
      made->SetLocalPosition({k, 2 * k, -k});
      made->SetLocalRotation(Quaternion::Euler(10 * k, 20 * k, 5 * k));
      made->SetLocalScale({1 + 0.1f * k, 1, 1 - 0.05f * k});
      t[n] = made;
    }
  }
  // Reads every world pose, so that each is kept.
  void ReadAll() {
    for (auto& [name, tr] : t) {
      tr->localToWorldMatrix();
      tr->rotation();
    }
  }
  std::map<std::string, Transform*> t;
};

TEST_F(TransformTest, EveryChangeReachesTheTransformsBelowItAndNoOthers) {
  struct Case {
    const char* what;
    std::function<void(std::map<std::string, Transform*>&)> change;
    std::vector<std::string> moved;
  };
  const std::vector<Case> cases = {
      {"root moves", [](auto& t) { t["root"]->SetLocalPosition({5, 0, 1}); }, {"root", "a", "b", "c", "d"}},
      {"a turns", [](auto& t) { t["a"]->SetLocalRotation(Quaternion::Euler(0, 33, 0)); }, {"a", "b", "c"}},
      {"b grows", [](auto& t) { t["b"]->SetLocalScale({2, 2, 2}); }, {"b", "c"}},
      {"c is put somewhere", [](auto& t) { t["c"]->SetPosition({7, 7, 7}); }, {"c"}},
      {"a turns about itself", [](auto& t) { t["a"]->Rotate({0, 0, 15}); }, {"a", "b", "c"}},
      {"a turns about the world", [](auto& t) { t["a"]->Rotate({15, 0, 0}, false); }, {"a", "b", "c"}},
      {"d is turned in the world", [](auto& t) { t["d"]->SetRotation(Quaternion::Euler(0, 0, 90)); }, {"d"}},
      {"b moves under d", [](auto& t) { t["b"]->SetParent(t["d"]); }, {"b", "c"}},
      {"d moves, b and c with it", [](auto& t) { t["d"]->Translate({1, 0, 0}); }, {"d", "b", "c"}},
      {"a's angles", [](auto& t) { t["a"]->SetLocalEulerAngles({0, 90, 0}); }, {"a"}},
      {"b moves out, keeping only its local pose",
       [](auto& t) { t["b"]->SetParent(nullptr, false); }, {"b", "c"}},
      {"b looks at the origin", [](auto& t) { t["b"]->LookAt({0, 0, 0}); }, {"b", "c"}},
      {"root and c change before anything reads",
       [](auto& t) {
         t["root"]->SetLocalScale({3, 1, 1});
         t["c"]->SetLocalPosition({0, 1, 0});
       },
       {"root", "a", "c", "d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReadAll();  // everything kept
    std::map<std::string, uint32_t> before;
    for (auto& [name, tr] : t) before[name] = tr->worldVersion();
    c.change(t);
    for (auto& [name, tr] : t) {
      SCOPED_TRACE(name);
      const bool expectMoved = std::find(c.moved.begin(), c.moved.end(), name) != c.moved.end();
      EXPECT_EQ(tr->worldVersion() != before[name], expectMoved);
      EXPECT_TRUE(Same(tr->localToWorldMatrix(), ChainMatrix(tr)));
      EXPECT_TRUE(Same(tr->rotation(), ChainRotation(tr)));
    }
  }
}

TEST_F(TransformTest, AnObjectDestroyedWithItsParentReadsItsPoseWithoutTheParent) {
  // The destroyed subtree leaves the tree before its callbacks run: a is a
  // root then, at its local pose.
  Vector3 seen;
  t["a"]->gameObject()->AddComponent<Probe>()->seen = &seen;
  const Vector3 world = t["a"]->position();
  Object::Destroy(t["a"]->gameObject());
  Step();
  EXPECT_EQ(seen, Vector3(2, 4, -2));
  EXPECT_FALSE(world == seen);
}

}  // namespace
