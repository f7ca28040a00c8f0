// Object templates: parsing a template of 40 objects (each with a component and
// a few fields) against a plain Boost.JSON parse of the same bytes, and making an
// instance of it against building the same objects by hand; reading a bundle
// against copying its bytes.

#include <benchmark/benchmark.h>

#include <boost/json.hpp>

#include "engine/AssetBundle.h"
#include "engine/Engine.h"
#include "engine/ObjectTemplate.h"
#include "engine/TemplateFields.h"

namespace {

// Its four fields each have a different kind of type (number, string, vector, object reference),
// so reading the template exercises a conversion for each of them.
class Item : public engine::Behaviour {
 public:
  int value = 0;
  std::string label;
  engine::Vector3 offset;
  engine::Ref<engine::GameObject> link;
};

// Ties the template's names to the C++ members. "BenchItem" and the four field names must stay
// spelled as in TemplateText, which refers to them only by text.
void Register() {
  engine::RegisterComponent<Item>("BenchItem")
      .Field("value", &Item::value)
      .Field("label", &Item::label)
      .Field("offset", &Item::offset)
      .Field("link", &Item::link);
}

constexpr int kChildren = 40;

// The root has id 1 and child i has id i + 2, so the ids run from 2 to 41 without a clash. Each
// child's link refers back to id 1, the root, and its value is its own index, which lets IsTheTree
// tell the children apart and check their order.
std::string TemplateText() {
  std::string children;
  for (int i = 0; i < kChildren; ++i) {
    if (i) children += ",";
    children += R"({"name": "Child)" + std::to_string(i) + R"(", "id": )" + std::to_string(i + 2) +
                R"(, "position": [1, 2, 3], "components": [{"type": "BenchItem", "fields": {"value": )" + std::to_string(i) +
                R"(, "label": "slot", "offset": [0.5, 0, 1], "link": {"$ref": 1}}}]})";
  }
  return R"({"version": 1, "root": {"name": "Root", "id": 1, "children": [)" + children + "]}}";
}

// Whether `root` is the template's tree: its 40 children, each with its item
// and the item's fields.
bool IsTheTree(const engine::GameObject* root) {
  if (!root || root->transform()->childCount() != kChildren) return false;
  for (int i = 0; i < kChildren; ++i) {
    const engine::Transform* c = root->transform()->GetChild(i);
    const Item* item = c ? c->gameObject()->GetComponent<Item>() : nullptr;
    // Exact float comparison is fine here: 0.5, 1, 2 and 3 have exact binary forms. The link must
    // point at the very root passed in, so a reference to another instance's root fails.
    if (!item || item->value != i || item->label != "slot" || item->offset != engine::Vector3(0.5f, 0, 1) ||
        item->link.Get() != root || c->localPosition() != engine::Vector3(1, 2, 3))
      return false;
  }
  return true;
}

// Component types are registered with the running engine: every case that
// reads the template makes its engine first.
void BM_TemplateParse(benchmark::State& state) {
  engine::Engine e;
  Register();
  std::string text = TemplateText();
  std::shared_ptr<engine::ObjectTemplate> t;
  std::string error;
  for (auto _ : state) {
    // Cleared each time so that a message reported after the loop belongs to the last parse.
    error.clear();
    t = engine::ObjectTemplate::Parse(text, "Bench", &error);
    benchmark::DoNotOptimize(t);
  }
  // The parsed template is checked through one instance, made after the loop so its cost is not
  // timed. A failed parse leaves made null, which IsTheTree rejects.
  engine::GameObject* made = t ? t->Instantiate() : nullptr;
  if (!IsTheTree(made)) state.SkipWithError(("the template read is wrong: " + error).c_str());
  if (made) engine::Object::DestroyImmediate(made);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TemplateParse);

void BM_PlainJsonParse(benchmark::State& state) {
  std::string text = TemplateText();
  boost::json::value v;
  for (auto _ : state) {
    v = boost::json::parse(text);
    benchmark::DoNotOptimize(v);
  }
  const boost::json::value* children = v.is_object() ? v.as_object().at("root").as_object().if_contains("children") : nullptr;
  if (!children || !children->is_array() || children->as_array().size() != kChildren)
    state.SkipWithError("the text read is wrong");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PlainJsonParse);

void BM_TemplateInstantiate(benchmark::State& state) {
  engine::Engine e;
  Register();
  std::string error;
  auto t = engine::ObjectTemplate::Parse(TemplateText(), "Bench", &error);
  if (!t) return state.SkipWithError(("the template does not read: " + error).c_str());
  bool whole = true;
  for (auto _ : state) {
    engine::GameObject* go = t->Instantiate();
    benchmark::DoNotOptimize(go);
    state.PauseTiming();
    // A wrong tree keeps whole false for the rest of the run. The check walks 40 children, so it
    // runs with the clock paused; making and destroying the instance are both timed.
    whole = whole && IsTheTree(go);
    state.ResumeTiming();
    engine::Object::DestroyImmediate(go);
  }
  // A count of zero shows that destroying each root also removed its 40 children.
  if (!whole || e.GameObjectCount() != 0) state.SkipWithError("the instances are wrong");
}
BENCHMARK(BM_TemplateInstantiate);

// Needs no Register call, since the component is added by its C++ type and not by name. The values
// set must match those in TemplateText, because IsTheTree checks both.
void BM_HandBuiltObjects(benchmark::State& state) {
  engine::Engine e;
  bool whole = true;
  for (auto _ : state) {
    // Declared outside the inner block so the tree can be checked and destroyed after the
    // construction scope has closed.
    engine::GameObject* root;
    {
      engine::ConstructionScope scope;
      root = engine::GameObject::Create("Root");
      for (int i = 0; i < kChildren; ++i) {
        engine::GameObject* c = engine::GameObject::Create("Child" + std::to_string(i), root->transform());
        c->transform()->SetLocalPosition({1, 2, 3});
        auto* item = c->AddComponent<Item>();
        item->value = i;
        item->label = "slot";
        item->offset = {0.5f, 0, 1};
        item->link.Reset(root);
      }
    }
    benchmark::DoNotOptimize(root);
    state.PauseTiming();
    whole = whole && IsTheTree(root);
    state.ResumeTiming();
    engine::Object::DestroyImmediate(root);
  }
  if (!whole || e.GameObjectCount() != 0) state.SkipWithError("the objects are wrong");
}
BENCHMARK(BM_HandBuiltObjects);

// 200 distinct names with 4096 bytes each, so 819,200 bytes of content.
std::string BundleBytes() {
  engine::AssetBundleWriter w;
  for (int i = 0; i < 200; ++i) w.Add(engine::AssetKind::Text, "Assets/ResourceData/T/f" + std::to_string(i) + ".bytes", std::string(4096, 'x'));
  return w.ToBytes();
}

void BM_BundleRead(benchmark::State& state) {
  std::string bytes = BundleBytes();
  std::shared_ptr<engine::AssetBundle> b;
  for (auto _ : state) {
    // Assigning over b drops the previous bundle, so from the second pass on its release is timed
    // too.
    b = engine::AssetBundle::LoadFromMemory(bytes, nullptr);
    benchmark::DoNotOptimize(b);
  }
  if (!b || b->GetAllAssetNames().size() != 200) state.SkipWithError("the bundle read is wrong");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BundleRead);

void BM_PlainCopy(benchmark::State& state) {
  std::string bytes = BundleBytes();
  bool whole = true;
  for (auto _ : state) {
    std::string copy = bytes;
    benchmark::DoNotOptimize(copy);
    // Compares only the size and last byte, a constant cost, because this check runs inside the
    // timed loop.
    whole = whole && copy.size() == bytes.size() && copy.back() == bytes.back();
  }
  if (!whole) state.SkipWithError("the copy is wrong");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_PlainCopy);

}  // namespace
