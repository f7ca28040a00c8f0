/*
 * Turns JSON text into a checked tree of nodes and builds live game objects from it. Parse hands
 * the document to Parser, which fills Data with the nodes and a table of ids and checks field
 * values only after the whole tree is read, so a reference may point forward. InstantiateRoots and
 * Preview use a Builder, which first makes objects and components and then applies the fields,
 * both inside one ConstructionScope. Field code looks up ids through a TemplateReadContext:
 * CheckContext while parsing, InstanceContext while building. The nodes stay unchanged after
 * Parse, and the Builder relies on this by keeping pointers to them.
 */
#include "engine/ObjectTemplate.h"

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include <unordered_map>

#include "engine/ComponentRegistry.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SerializationCallbacks.h"

namespace engine {

namespace json = boost::json;

namespace {

// Holds its own copy of the JSON value: the parsed document ends with Parse, but the value is read
// again whenever an instance is built.
struct FieldValue {
  const FieldInfo* field = nullptr;
  json::value value;
};

struct ComponentNode {
  // Points into the entry held first in `keep`, so it is valid only as long as that list is.
  const ComponentType* type = nullptr;
  // The entries of the type and its bases, shared with the registry: the
  // template's fields stay readable when a type is registered again or the
  // registry goes with its engine.
  std::vector<std::shared_ptr<const ComponentType>> keep;
  int64_t id = 0;
  // Zero is a usable id, so a flag tells whether the file gave one.
  bool hasId = false;
  bool enabled = true;
  std::vector<FieldValue> fields;
};

// The defaults stand for keys the file leaves out: {} is a valid node, active, on layer 0 and
// named "GameObject".
struct ObjectNode {
  std::string name = "GameObject";
  int64_t id = 0;
  bool hasId = false;
  bool active = true;
  std::string tag = "Untagged";
  int layer = 0;
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::one();
  std::vector<ComponentNode> components;
  std::vector<ObjectNode> children;
};

// Objects and components share one id space. `type` is null for an object and set for a component.
struct IdEntry {
  bool isObject = false;
  const ComponentType* type = nullptr;
};

// One loader serves all templates. The function-local static is made on first use, so a loader can
// be set even while other statics are still being initialised.
ObjectTemplate::AssetLoader& Loader() {
  static ObjectTemplate::AssetLoader loader;
  return loader;
}

}  // namespace

struct ObjectTemplate::Data {
  // Follows the key used, not the number of roots: "roots" with a single entry, or with none,
  // still makes a scene.
  bool isScene = false;
  std::vector<ObjectNode> roots;
  std::unordered_map<int64_t, IdEntry> ids;
};

namespace {

// Reading context while parsing: ids are known, nothing exists yet.
class CheckContext final : public TemplateReadContext {
 public:
  explicit CheckContext(const std::unordered_map<int64_t, IdEntry>& ids) : m_ids(ids) {}
  bool checking() const override { return true; }
  // Lookups of live objects give null here; whether an id exists, and of what type, is answered
  // from the id table by HasObjectId and ComponentTypeById.
  GameObject* ObjectById(int64_t) const override { return nullptr; }
  Component* ComponentById(int64_t) const override { return nullptr; }
  bool HasObjectId(int64_t id) const override {
    auto it = m_ids.find(id);
    return it != m_ids.end() && it->second.isObject;
  }
  const ComponentType* ComponentTypeById(int64_t id) const override {
    auto it = m_ids.find(id);
    return it != m_ids.end() && !it->second.isObject ? it->second.type : nullptr;
  }
  // Checking loads no assets; a path is looked up only when an instance is built.
  std::shared_ptr<Asset> LoadAsset(const std::string&, AssetKind) override { return nullptr; }

 private:
  const std::unordered_map<int64_t, IdEntry>& m_ids;
};

// Reading context while an instance is built.
class InstanceContext final : public TemplateReadContext {
 public:
  explicit InstanceContext(const std::unordered_map<int64_t, IdEntry>& ids) : m_ids(ids) {}
  bool checking() const override { return false; }
  GameObject* ObjectById(int64_t id) const override {
    auto it = m_objects.find(id);
    return it == m_objects.end() ? nullptr : it->second;
  }
  Component* ComponentById(int64_t id) const override {
    auto it = m_components.find(id);
    return it == m_components.end() ? nullptr : it->second;
  }
  // Answers from the objects made so far, so it is complete only after Builder::Make has run for
  // the last root.
  bool HasObjectId(int64_t id) const override { return m_objects.count(id) != 0; }
  const ComponentType* ComponentTypeById(int64_t id) const override {
    auto it = m_ids.find(id);
    return it != m_ids.end() && !it->second.isObject ? it->second.type : nullptr;
  }
  std::shared_ptr<Asset> LoadAsset(const std::string& path, AssetKind kind) override {
    return ObjectTemplate::LoadReferencedAsset(path, kind);
  }

  // Filled by Builder::Make with the objects of this one build, so two instances of a template
  // each resolve the same id to their own object.
  std::unordered_map<int64_t, GameObject*> m_objects;
  std::unordered_map<int64_t, Component*> m_components;

 private:
  const std::unordered_map<int64_t, IdEntry>& m_ids;
};

class Parser {
 public:
  explicit Parser(ObjectTemplate::Data& data) : m_data(data) {}

  // Returns false so that a caller can write `return Fail(...)`. The first reason is the one that
  // stays.
  bool Fail(std::string why) {
    if (m_error.empty()) m_error = std::move(why);
    return false;
  }
  const std::string& error() const { return m_error; }

  bool ParseDocument(const json::value& doc) {
    if (!doc.is_object()) return Fail("a template is a JSON object");
    const auto& o = doc.get_object();
    for (const auto& kv : o)
      if (kv.key() != "version" && kv.key() != "root" && kv.key() != "roots")
        return Fail("unknown key '" + std::string(kv.key()) + "' at the top level");
    // The version may be left out. If present it must be the integer 1; 1.0 is read as a double
    // and refused.
    if (const auto* v = o.if_contains("version"); v && !(v->is_int64() && v->get_int64() == 1))
      return Fail("unsupported template version");
    const auto* root = o.if_contains("root");
    const auto* roots = o.if_contains("roots");
    // Equal results mean both keys are there or both are missing; exactly one is wanted.
    if ((root != nullptr) == (roots != nullptr)) return Fail("a template has either \"root\" or \"roots\"");
    if (root) {
      m_data.roots.emplace_back();
      if (!ParseNode(*root, m_data.roots.back(), "")) return false;
    } else {
      if (!roots->is_array()) return Fail("\"roots\" must be a list");
      m_data.isScene = true;
      for (const auto& r : roots->get_array()) {
        m_data.roots.emplace_back();
        if (!ParseNode(r, m_data.roots.back(), "")) return false;
      }
    }
    // Runs after the last root is read, when the id table is complete. Checking fields during the
    // walk would reject references to nodes further down the file.
    return CheckValues();
  }

 private:
  // Records the id as well as reading it: emplace refuses a key already present, which is how a
  // duplicate is found, even between an object and a component.
  bool TakeId(const json::value& v, int64_t& id, const IdEntry& entry, const std::string& where) {
    if (!v.is_int64()) return Fail(where + ": \"id\" must be an integer");
    id = v.get_int64();
    if (!m_data.ids.emplace(id, entry).second) return Fail(where + ": id " + std::to_string(id) + " is used twice");
    return true;
  }

  // Whole and fractional numbers may be mixed, as in [0, 1.5, 2]. On failure `out` may be partly
  // written, so callers pass a local array and drop it.
  bool ReadVector(const json::value& v, float* out, size_t count, const std::string& where) {
    if (!v.is_array() || v.get_array().size() != count)
      return Fail(where + ": expected a list of " + std::to_string(count) + " numbers");
    for (size_t i = 0; i < count; ++i) {
      const auto& e = v.get_array()[i];
      if (e.is_double()) out[i] = static_cast<float>(e.get_double());
      else if (e.is_int64()) out[i] = static_cast<float>(e.get_int64());
      else return Fail(where + ": expected a number");
    }
    return true;
  }

  bool ParseNode(const json::value& v, ObjectNode& node, const std::string& parentPath) {
    if (!v.is_object()) return Fail((parentPath.empty() ? std::string("root") : parentPath) + ": an object is a JSON object");
    const auto& o = v.get_object();
    // Read ahead of the other keys, whose order in the file is free, because the path in their
    // error messages needs it: "Popup/Close" for a child Close of Popup.
    if (const auto* n = o.if_contains("name")) {
      if (!n->is_string()) return Fail(parentPath + ": \"name\" must be a string");
      node.name.assign(n->get_string().data(), n->get_string().size());
    }
    std::string path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
    for (const auto& kv : o) {
      const auto key = kv.key();
      const json::value& val = kv.value();
      if (key == "name") continue;
      if (key == "id") {
        // The id goes into the table under the object flag, so a component reference to it finds
        // no component type.
        if (!TakeId(val, node.id, IdEntry{true, nullptr}, path)) return false;
        node.hasId = true;
      } else if (key == "active") {
        if (!val.is_bool()) return Fail(path + ": \"active\" must be true or false");
        node.active = val.get_bool();
      } else if (key == "tag") {
        if (!val.is_string()) return Fail(path + ": \"tag\" must be a string");
        node.tag.assign(val.get_string().data(), val.get_string().size());
      } else if (key == "layer") {
        // The range is tested on the 64-bit value, before the cast to int could cut it.
        if (!val.is_int64() || val.get_int64() < 0 || val.get_int64() > 31) return Fail(path + ": \"layer\" must be 0..31");
        node.layer = static_cast<int>(val.get_int64());
      } else if (key == "position") {
        float f[3];
        if (!ReadVector(val, f, 3, path + ".position")) return false;
        node.position = {f[0], f[1], f[2]};
      } else if (key == "rotation") {
        float f[3];
        if (!ReadVector(val, f, 3, path + ".rotation")) return false;
        node.rotation = Quaternion::Euler(f[0], f[1], f[2]);
      } else if (key == "scale") {
        float f[3];
        if (!ReadVector(val, f, 3, path + ".scale")) return false;
        node.scale = {f[0], f[1], f[2]};
      } else if (key == "components") {
        if (!val.is_array()) return Fail(path + ": \"components\" must be a list");
        // Lists sized once: a template's nodes stay for as long as the template.
        node.components.reserve(node.components.size() + val.get_array().size());
        for (const auto& c : val.get_array()) {
          node.components.emplace_back();
          if (!ParseComponent(c, node.components.back(), path)) return false;
        }
      } else if (key == "children") {
        if (!val.is_array()) return Fail(path + ": \"children\" must be a list");
        node.children.reserve(node.children.size() + val.get_array().size());
        for (const auto& c : val.get_array()) {
          node.children.emplace_back();
          // back() stays valid through the call: the recursion adds to the child's own lists, not
          // to this one.
          if (!ParseNode(c, node.children.back(), path)) return false;
        }
      } else {
        return Fail(path + ": unknown key '" + std::string(key) + "'");
      }
    }
    return true;
  }

  // Finds the type before the other keys, wherever "type" stands in the object, since the id
  // entry, the "enabled" rule and the field lookup all depend on it.
  bool ParseComponent(const json::value& v, ComponentNode& comp, const std::string& path) {
    if (!v.is_object()) return Fail(path + ": a component is a JSON object");
    const auto& o = v.get_object();
    const auto* t = o.if_contains("type");
    if (!t || !t->is_string()) return Fail(path + ": a component needs a \"type\"");
    std::string typeName(t->get_string().data(), t->get_string().size());
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    // FindShared may give null; the entry is pushed first and tested through `type` just below.
    comp.keep.push_back(registry.FindShared(typeName));
    comp.type = comp.keep.back().get();
    if (!comp.type) return Fail(path + ": component type '" + typeName + "' is not registered");
    if (!comp.type->create) return Fail(path + ": component type '" + typeName + "' is abstract");
    // Walks the bases breadth first while the list grows: for a type C with base B and B with base
    // A, keep becomes C, B, A. The inner loop runs over a list inside the registry entry, not
    // inside `keep`, so a push_back that moves `keep` does not disturb it. Only the first 16
    // entries are expanded, which also ends the walk if bases name each other in a circle.
    for (size_t i = 0; i < comp.keep.size() && i < 16; ++i)
      for (const std::string& base : comp.keep[i]->bases)
        if (auto b = registry.FindShared(base)) comp.keep.push_back(std::move(b));
    comp.keep.shrink_to_fit();
    std::string where = path + "<" + typeName + ">";
    for (const auto& kv : o) {
      const auto key = kv.key();
      const json::value& val = kv.value();
      if (key == "type") continue;
      if (key == "id") {
        if (!TakeId(val, comp.id, IdEntry{false, comp.type}, where)) return false;
        comp.hasId = true;
      } else if (key == "enabled") {
        if (!val.is_bool()) return Fail(where + ": \"enabled\" must be true or false");
        // "enabled": true is accepted on other components too, as it changes nothing.
        if (!comp.type->isBehaviour && !val.get_bool()) return Fail(where + ": only behaviours can be disabled");
        comp.enabled = val.get_bool();
      } else if (key == "fields") {
        if (!val.is_object()) return Fail(where + ": \"fields\" must be an object");
        comp.fields.reserve(comp.fields.size() + val.get_object().size());
        for (const auto& f : val.get_object()) {
          const FieldInfo* info = comp.type->FindField(f.key());
          if (!info) return Fail(where + ": no field '" + std::string(f.key()) + "' registered");
          // Stores the field entry rather than its name, so building an instance needs no lookup
          // by name.
          comp.fields.push_back({info, f.value()});
        }
      } else {
        return Fail(where + ": unknown key '" + std::string(key) + "'");
      }
    }
    return true;
  }

  // Rebuilds the same path as ParseNode, so a message reads like "Popup<Panel>.depth: ..." with
  // the reason the check left in the context.
  bool CheckNode(const ObjectNode& node, const std::string& parentPath, CheckContext& ctx) {
    std::string path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
    for (const auto& c : node.components)
      for (const auto& f : c.fields) {
        // One context serves the whole tree; without this a message could carry the text of an
        // earlier field.
        ctx.ClearError();
        if (!f.field->check(f.value, ctx))
          return Fail(path + "<" + c.type->name + ">." + f.field->name + ": " + ctx.error());
      }
    for (const auto& child : node.children)
      if (!CheckNode(child, path, ctx)) return false;
    return true;
  }

  bool CheckValues() {
    CheckContext ctx(m_data.ids);
    for (const auto& r : m_data.roots)
      if (!CheckNode(r, "", ctx)) return false;
    return true;
  }

  ObjectTemplate::Data& m_data;
  std::string m_error;
};

// Used for a single build: call Make for the roots, then ApplyFields once. It holds references to
// the template's data and name, so it must not outlive the template.
struct Builder {
  const ObjectTemplate::Data& data;
  const std::string& templateName;
  InstanceContext ctx;
  // Components in the order they were made, parents before children, each with the node that
  // describes it.
  std::vector<std::pair<const ComponentNode*, Component*>> made;

  Builder(const ObjectTemplate::Data& d, const std::string& name) : data(d), templateName(name), ctx(d.ids) {}

  // Makes the node, its components and its children, but sets no registered fields. `detached`
  // forces the root inactive whatever the file says; children are passed false because they sit
  // below that inactive root.
  GameObject* Make(const ObjectNode& node, Transform* parent, bool detached) {
    GameObject* go = GameObject::Create(node.name, parent);
    go->SetTag(node.tag);
    go->SetLayer(node.layer);
    Transform* t = go->transform();
    t->SetLocalPosition(node.position);
    t->SetLocalRotation(node.rotation);
    t->SetLocalScale(node.scale);
    // Comes before the components are attached, so they join an object that is already inactive.
    if (!node.active || detached) go->SetActive(false);
    if (node.hasId) ctx.m_objects[node.id] = go;
    for (const auto& c : node.components) {
      Component* comp = go->AttachComponent(c.type->create());
      if (!c.enabled)
        if (auto* b = dynamic_cast<Behaviour*>(comp)) b->SetEnabled(false);
      if (c.hasId) ctx.m_components[c.id] = comp;
      made.emplace_back(&c, comp);
    }
    for (const auto& child : node.children) Make(child, t, false);
    return go;
  }

  // Needs the whole tree, because a field may refer to an object or component made later than its
  // owner: {"$ref": 5} on component 2 finds 5 only once both are in the context's maps. A value
  // that does not fit gives a warning and the rest go on.
  void ApplyFields() {
    for (auto& [node, comp] : made) {
      for (const auto& f : node->fields) {
        ctx.ClearError();
        if (!f.field->read(*comp, f.value, ctx))
          Console::Warning("template '" + templateName + "': " + comp->gameObject()->GetName() + "<" + node->type->name +
                           ">." + f.field->name + ": " + ctx.error());
      }
    }
    // Every field is in place: components that keep a stored form convert it.
    for (auto& [node, comp] : made)
      if (auto* receiver = dynamic_cast<SerializationCallbackReceiver*>(comp)) receiver->OnAfterDeserialize();
  }
};

}  // namespace

// Defined here, like the destructor, because unique_ptr needs the complete Data type.
ObjectTemplate::ObjectTemplate() : m_data(std::make_unique<Data>()) {}

ObjectTemplate::~ObjectTemplate() {
  // The preview belongs to the template but lives in the engine; with no engine running there is
  // nothing to ask for its removal.
  if (GameObject* p = m_preview.Get(); p && Engine::Current()) Object::Destroy(p);
}

// `error` may be null. On failure it gets the reason, and the half-filled template is dropped with
// its shared pointer.
std::shared_ptr<ObjectTemplate> ObjectTemplate::Parse(std::string_view text, std::string name, std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<ObjectTemplate> {
    if (error) *error = why;
    return nullptr;
  };
  boost::system::error_code ec;
  json::parse_options opts;
  // Nesting costs two levels for a child, its list and its object: below "root", the 20th object
  // in a chain is at level 40, more than the library's default of 32 allows. The limit also bounds
  // the recursion of ParseNode.
  opts.max_depth = 128;
  json::value doc = json::parse(json::string_view(text.data(), text.size()), ec, {}, opts);
  if (ec) return fail("not valid JSON: " + ec.message());
  std::shared_ptr<ObjectTemplate> t(new ObjectTemplate());
  t->name = std::move(name);
  Parser parser(*t->m_data);
  if (!parser.ParseDocument(doc)) return fail(parser.error());
  return t;
}

bool ObjectTemplate::isScene() const { return m_data->isScene; }

// Returns a reference, so the case without roots needs a static string to refer to.
const std::string& ObjectTemplate::rootName() const {
  static const std::string empty;
  return m_data->roots.empty() ? empty : m_data->roots.front().name;
}

std::vector<std::string> ObjectTemplate::rootComponentTypes() const {
  std::vector<std::string> out;
  if (!m_data->roots.empty())
    for (const auto& c : m_data->roots.front().components) out.push_back(c.type->name);
  return out;
}

// Also null, by way of the empty list, when InstantiateRoots refuses because the template is
// unloaded or no engine runs.
GameObject* ObjectTemplate::Instantiate(Transform* parent) const {
  if (isScene()) {
    Console::Warning("template '" + name + "' is a scene; load it as a scene");
    return nullptr;
  }
  auto roots = InstantiateRoots(parent);
  return roots.empty() ? nullptr : roots.front();
}

std::vector<GameObject*> ObjectTemplate::InstantiateRoots(Transform* parent) const {
  if (IsUnloaded()) {
    Console::Warning("template '" + name + "' was unloaded");
    return {};
  }
  if (!Engine::Current()) return {};
  std::vector<GameObject*> out;
  Builder b(*m_data, name);
  {
    // The inner braces matter: fields are applied before the scope closes, and Awake and OnEnable
    // wait for that.
    ConstructionScope scope;
    for (const auto& r : m_data->roots) out.push_back(b.Make(r, parent, false));
    b.ApplyFields();
  }
  std::vector<Ref<GameObject>> refs(out.begin(), out.end());
  out.clear();
  for (auto& r : refs)
    if (GameObject* go = r.Get()) out.push_back(go);
  return out;
}

GameObject* ObjectTemplate::Preview() const {
  // An existing preview is returned before the other conditions are looked at; one that is being
  // destroyed is replaced by a new one.
  if (GameObject* p = m_preview.Get(); p && !p->IsDestroying()) return p;
  if (isScene() || IsUnloaded() || !Engine::Current() || m_data->roots.empty()) return nullptr;
  Builder b(*m_data, name);
  GameObject* go = nullptr;
  {
    ConstructionScope scope;
    go = b.Make(m_data->roots.front(), nullptr, true);
    // Out of every scene: no scene lists it, no search finds it.
    if (Scene* s = go->scene()) s->RemoveRoot(go);
    go->SetSceneRecursive(nullptr);
    b.ApplyFields();
  }
  m_preview.Reset(go);
  return go;
}

// An empty loader brings back the default, since LoadReferencedAsset tests it before the call.
void ObjectTemplate::SetAssetLoader(AssetLoader loader) { Loader() = std::move(loader); }

std::shared_ptr<Asset> ObjectTemplate::LoadReferencedAsset(const std::string& path, AssetKind kind) {
  // An installed loader has the last word: if it gives null, built-in resources are not tried and
  // no warning is written here.
  if (auto& l = Loader()) return l(path, kind);
  auto a = Resources::Load(path, kind);
  if (!a) Console::Warning("template asset '" + path + "' not found");
  return a;
}

}  // namespace engine
