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

class Item : public engine::Behaviour {
 public:
  int value = 0;
  std::string label;
  engine::Vector3 offset;
  engine::Ref<engine::GameObject> link;
};

void Register() {
  engine::RegisterComponent<Item>("BenchItem")
      .Field("value", &Item::value)
      .Field("label", &Item::label)
      .Field("offset", &Item::offset)
      .Field("link", &Item::link);
}

constexpr int kChildren = 40;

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

void BM_TemplateParse(benchmark::State& state) {
  Register();
  std::string text = TemplateText();
  for (auto _ : state) {
    std::string error;
    auto t = engine::ObjectTemplate::Parse(text, "Bench", &error);
    benchmark::DoNotOptimize(t);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TemplateParse);

void BM_PlainJsonParse(benchmark::State& state) {
  std::string text = TemplateText();
  for (auto _ : state) {
    auto v = boost::json::parse(text);
    benchmark::DoNotOptimize(v);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PlainJsonParse);

void BM_TemplateInstantiate(benchmark::State& state) {
  Register();
  engine::Engine e;
  auto t = engine::ObjectTemplate::Parse(TemplateText(), "Bench", nullptr);
  for (auto _ : state) {
    engine::GameObject* go = t->Instantiate();
    benchmark::DoNotOptimize(go);
    engine::Object::DestroyImmediate(go);
  }
}
BENCHMARK(BM_TemplateInstantiate);

void BM_HandBuiltObjects(benchmark::State& state) {
  engine::Engine e;
  for (auto _ : state) {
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
    engine::Object::DestroyImmediate(root);
  }
}
BENCHMARK(BM_HandBuiltObjects);

std::string BundleBytes() {
  engine::AssetBundleWriter w;
  for (int i = 0; i < 200; ++i) w.Add(engine::AssetKind::Text, "Assets/ResourceData/T/f" + std::to_string(i) + ".bytes", std::string(4096, 'x'));
  return w.ToBytes();
}

void BM_BundleRead(benchmark::State& state) {
  std::string bytes = BundleBytes();
  for (auto _ : state) {
    auto b = engine::AssetBundle::LoadFromMemory(bytes, nullptr);
    benchmark::DoNotOptimize(b);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BundleRead);

void BM_PlainCopy(benchmark::State& state) {
  std::string bytes = BundleBytes();
  for (auto _ : state) {
    std::string copy = bytes;
    benchmark::DoNotOptimize(copy);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_PlainCopy);

}  // namespace
