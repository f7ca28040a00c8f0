// Object templates from a damaged bundle: parsed against the client's
// component types and a component with a field of every kind a template can
// set; one that parses is instantiated, its event lists run, and destroyed.

#include <boost/describe.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/EventDelegate.h"
#include "engine/ObjectTemplate.h"
#include "engine/TemplateFields.h"
#include "support/FuzzSupport.h"

namespace {

struct FuzzStats {
  int hp = 0;
  float speed = 0;
  std::vector<std::string> tags;
};
BOOST_DESCRIBE_STRUCT(FuzzStats, (), (hp, speed, tags))

enum class FuzzMode { Idle, Run };
BOOST_DESCRIBE_ENUM(FuzzMode, Idle, Run)

class FuzzTarget : public engine::Behaviour {
 public:
  int clicks = 0;
  void OnClick() { ++clicks; }
};

class FuzzHolder : public engine::Behaviour {
 public:
  FuzzStats stats;
  std::vector<FuzzStats> list;
  std::optional<int> maybe;
  FuzzMode mode = FuzzMode::Idle;
  engine::Color tint;
  engine::Vector3 offset;
  engine::Ref<engine::GameObject> other;
  engine::Ref<FuzzTarget> target;
  std::vector<engine::EventDelegate> onClick;
  std::shared_ptr<engine::TextAsset> text;
};

// Beside the client's own types, which start-up registers.
void RegisterTypes() {
  engine::RegisterComponent<FuzzTarget>("FuzzTarget").Method("OnClick", &FuzzTarget::OnClick);
  engine::RegisterComponent<FuzzHolder>("FuzzHolder")
      .Field("stats", &FuzzHolder::stats)
      .Field("list", &FuzzHolder::list)
      .Field("maybe", &FuzzHolder::maybe)
      .Field("mode", &FuzzHolder::mode)
      .Field("tint", &FuzzHolder::tint)
      .Field("offset", &FuzzHolder::offset)
      .Field("other", &FuzzHolder::other)
      .Field("target", &FuzzHolder::target)
      .Field("onClick", &FuzzHolder::onClick)
      .Field("text", &FuzzHolder::text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Engine& e = fuzzsupport::Engine();
  static const bool registered = (RegisterTypes(), true);
  (void)registered;
  auto t = engine::ObjectTemplate::Parse(fuzzsupport::Text(data, size), "fuzz", nullptr);
  if (!t) return 0;
  t->Preview();
  for (engine::GameObject* root : t->InstantiateRoots()) {
    if (!root) continue;
    for (FuzzHolder* h : root->GetComponentsInChildren<FuzzHolder>(true)) engine::EventDelegate::Execute(h->onClick);
    engine::Object::Destroy(root);
  }
  e.Step(1.0f / 30.0f);
  return 0;
}
