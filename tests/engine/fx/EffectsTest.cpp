/*
 * Steps particle systems, a trail and a lightning bolt through their lifetimes. Emission and
 * particle life are checked separately, since a system that no longer plays can still have living
 * particles. Timed objects are stepped to just before and just after their limit.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/fx/LightningBoltPath.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

class EffectsTest : public testsupport::EngineTest {
 protected:
  void Seconds(float s) { m_engine->StepSeconds(s, 0.1f); }
};

TEST_F(EffectsTest, AParticleSystemEmitsForItsDurationThenItsParticlesDie) {
  auto* go = GameObject::Create("fx");
  // Awake must not come before the settings below, or the system would start with its defaults.
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->loop = false;
  ps->duration = 1.0f;
  ps->startLifetime = 0.5f;
  EXPECT_FALSE(ps->IsAlive());
  go->SetActive(true);  // plays on awake
  EXPECT_TRUE(ps->isPlaying());
  Seconds(0.9f);
  EXPECT_TRUE(ps->isPlaying());
  Seconds(0.2f);  // emission over; the last particles live on
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive());
  // Emission ended at 1 s and particles live 0.5 s, so by 1.6 s the last has died.
  Seconds(0.5f);
  EXPECT_FALSE(ps->IsAlive());
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(EffectsTest, LoopingSystemsPlayUntilStoppedAndChildrenFollowTheParent) {
  auto* parent = GameObject::Create("fx");
  auto* ps = parent->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->startLifetime = 0.3f;
  auto* child = GameObject::Create("spark", parent->transform())->AddComponent<ParticleSystem>();
  child->playOnAwake = false;
  child->startLifetime = 1.0f;
  ps->startColor = Color::red();
  ps->Play();
  EXPECT_TRUE(child->isPlaying());
  Seconds(20);
  EXPECT_TRUE(ps->isPlaying());
  // A looping system's time wraps at its duration instead of growing to 20.
  EXPECT_LT(ps->time(), ps->duration);
  ps->Stop();
  // Passing false asks about this system alone, leaving out its children.
  EXPECT_TRUE(ps->IsAlive(false));
  // 0.5 s outlasts the parent's 0.3 s particles but not the child's 1 s ones.
  Seconds(0.5f);
  EXPECT_FALSE(ps->IsAlive(false));
  EXPECT_TRUE(ps->IsAlive());  // the child's particles still live
  ps->Play(false);
  // Clearing removes the particles at once, the child's included, so no step is needed.
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(ps->IsAlive());
  EXPECT_EQ(ps->startColor, Color::red());
}

TEST_F(EffectsTest, TrailTimesAreKept) {
  auto* trail = GameObject::Create("trail")->AddComponent<TrailRenderer>();
  trail->time = 0.4f;
  trail->Clear();
  EXPECT_EQ(trail->clearCount(), 1);
  EXPECT_EQ(trail->time, 0.4f);
}

TEST_F(EffectsTest, ALightningBoltFollowsItsPathThenDestroysItsObject) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  b->transform()->SetPosition({0, 0, 5});
  auto* c = GameObject::Create("c");
  c->transform()->SetPosition({5, 0, 5});
  auto* bolt = GameObject::Create("bolt")->AddComponent<LightningBoltPath>();
  Ref<GameObject> boltObject(bolt->gameObject());
  bolt->lifetime = 1.0f;
  bolt->pathList = {a, b, c};
  EXPECT_EQ(bolt->points().size(), 3u);
  // A destroyed path object is skipped, and the bolt then runs straight from the first to the
  // third.
  Object::DestroyImmediate(b);
  ASSERT_EQ(bolt->points().size(), 2u);
  EXPECT_EQ(bolt->points()[1], Vector3(5, 0, 5));
  Seconds(0.9f);
  EXPECT_TRUE(boltObject);
  Seconds(0.2f);
  EXPECT_FALSE(boltObject);
}
