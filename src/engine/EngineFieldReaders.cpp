// Template readers of the engine's 3D values (declared in TemplateFields.h).

#include <boost/json/parse.hpp>

#include <functional>
#include <map>

#include "engine/Engine.h"
#include "engine/TemplateFields.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ObjFile.h"
#include "engine/render/Shader.h"

namespace engine {

namespace {
namespace json = boost::json;

// Objects made from text assets, one per asset path and engine: every template
// that names the path shares the object (a material shared by renderers, a mesh
// by filters), as long as the text there stays the same.
template <class T>
struct FromAssetCache {
  // The text itself is not kept, only its hash and size, so a large mesh or material file costs no
  // second copy in memory.
  struct Entry {
    size_t textHash = 0;
    size_t textSize = 0;
    std::shared_ptr<T> made;
  };
  std::map<std::string, Entry, std::less<>> byPath;
  // Null both for a path never seen and for one whose text has changed. Either way the caller
  // makes the object anew and Keep overwrites the entry.
  std::shared_ptr<T> Find(const std::string& path, const std::string& text) const {
    auto it = byPath.find(path);
    if (it == byPath.end() || it->second.textSize != text.size() || it->second.textHash != std::hash<std::string>{}(text))
      return nullptr;
    return it->second.made;
  }
  // Replacing an entry drops only the cache's own reference: holders of the earlier object keep it
  // alive and are not switched to the new one.
  void Keep(const std::string& path, const std::string& text, std::shared_ptr<T> t) {
    byPath[path] = {std::hash<std::string>{}(text), text.size(), std::move(t)};
  }
};

// True (with the failure noted) when the object has a member not in the list.
bool Unknown(const json::object& o, std::initializer_list<std::string_view> known, const char* what,
             TemplateReadContext& ctx) {
  // Stops at the first member it does not know, so a misspelt key fails the read instead of being
  // silently ignored.
  for (const auto& kv : o) {
    bool ok = false;
    for (auto k : known) ok |= kv.key() == k;
    if (!ok) {
      ctx.Fail("unknown member '" + std::string(kv.key()) + "' of " + what);
      return true;
    }
  }
  return false;
}

// Reads one optional member. An absent key succeeds and leaves `out` as it was, so whatever the
// caller put there beforehand is the default. A failure gets the key in front: a bad "length" in a
// clip is reported as "length: " and the reader's own reason.
template <class T>
bool Member(const json::object& o, std::string_view key, T& out, TemplateReadContext& ctx) {
  const json::value* v = o.if_contains(key);
  if (!v) return true;
  if (!FieldReader<T>::Read(out, *v, ctx)) {
    // The reason is copied before ClearError, since the longer message is built from it.
    std::string why = ctx.error();
    ctx.ClearError();
    return ctx.Fail(std::string(key) + ": " + why);
  }
  return true;
}

// A key is a list of two to four numbers. The array starts as zeros, so what the list leaves out
// reaches Keyframe as 0: [0.5, 1] becomes Keyframe(0.5, 1, 0, 0).
bool ReadKey(const json::value& v, Keyframe& k, TemplateReadContext& ctx) {
  float f[4] = {0, 0, 0, 0};
  size_t n = 0;
  if (!detail::ReadFloats(v, f, 2, 4, n, ctx)) return false;
  k = Keyframe(f[0], f[1], f[2], f[3]);
  return true;
}

// Fills a material from its JSON object. A failure can leave `m` partly set (shader, name), so
// callers pass a fresh material and drop it when this returns false.
bool ReadMaterialObject(const json::value& v, Material& m, TemplateReadContext& ctx) {
  if (!v.is_object()) return ctx.Fail("expected a material object, got " + detail::Describe(v));
  const auto& o = v.get_object();
  if (Unknown(o, {"name", "shader", "renderQueue", "keywords", "floats", "colors", "vectors", "textures"}, "a material", ctx))
    return false;
  std::string shader;
  if (!Member(o, "shader", shader, ctx)) return false;
  if (shader.empty()) return ctx.Fail("a material needs a shader name");
  m.SetShader(Shader::Find(shader));
  // Passed on to SetRenderQueue as -1 when the object has no "renderQueue".
  int queue = -1;
  std::vector<std::string> keywords;
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
  std::map<std::string, Vector4> vectors;
  std::map<std::string, std::shared_ptr<Texture>> textures;
  // The members go into locals first, and the setters below run only once all of them have been
  // read.
  if (!Member(o, "name", m.name, ctx) || !Member(o, "renderQueue", queue, ctx) || !Member(o, "keywords", keywords, ctx) ||
      !Member(o, "floats", floats, ctx) || !Member(o, "colors", colors, ctx) || !Member(o, "vectors", vectors, ctx) ||
      !Member(o, "textures", textures, ctx))
    return false;
  m.SetRenderQueue(queue);
  for (auto& k : keywords) m.EnableKeyword(k);
  for (auto& [n, f] : floats) m.SetFloat(n, f);
  for (auto& [n, c] : colors) m.SetColor(n, c);
  for (auto& [n, vec] : vectors) m.SetVector(n, vec);
  for (auto& [n, t] : textures) m.SetTexture(n, t);
  return true;
}

// Fills a mesh from its JSON object. Everything is checked against the vertex count before the
// first setter runs, so on failure only the name may have been changed.
bool ReadMeshObject(const json::value& v, Mesh& m, TemplateReadContext& ctx) {
  if (!v.is_object()) return ctx.Fail("expected a mesh object, got " + detail::Describe(v));
  const auto& o = v.get_object();
  if (Unknown(o, {"name", "vertices", "triangles", "subMeshes", "normals", "uv", "uv2", "colors"}, "a mesh", ctx))
    return false;
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv, uv2;
  std::vector<Color> colors;
  std::vector<uint32_t> triangles;
  std::vector<std::vector<uint32_t>> subMeshes;
  if (!Member(o, "name", m.name, ctx) || !Member(o, "vertices", vertices, ctx) || !Member(o, "triangles", triangles, ctx) ||
      !Member(o, "subMeshes", subMeshes, ctx) || !Member(o, "normals", normals, ctx) || !Member(o, "uv", uv, ctx) ||
      !Member(o, "uv2", uv2, ctx) || !Member(o, "colors", colors, ctx))
    return false;
  // Tests for the keys, not their contents: an empty "triangles" beside "subMeshes" fails too.
  if (o.contains("triangles") && o.contains("subMeshes")) return ctx.Fail("a mesh has triangles or subMeshes, not both");
  // A plain triangle list becomes sub-mesh 0. A mesh with neither key gets a single empty
  // sub-mesh.
  if (subMeshes.empty()) subMeshes.push_back(std::move(triangles));
  const size_t n = vertices.size();
  // Each sub-mesh needs whole triangles and indices below the vertex count. With 4 vertices, [0,
  // 1, 2, 0, 2, 3] passes, [0, 1] fails on its length, and an index of 4 fails as "vertex 4 of 4".
  for (const auto& sub : subMeshes) {
    if (sub.size() % 3 != 0) return ctx.Fail("a mesh's triangle list is not a multiple of 3");
    for (uint32_t i : sub)
      if (i >= n) return ctx.Fail("a mesh's triangle names vertex " + std::to_string(i) + " of " + std::to_string(n));
  }
  // A per-vertex list is either left out (size 0) or has exactly one element for each vertex.
  auto sized = [&](size_t size, const char* what) {
    return size == 0 || size == n ? true : ctx.Fail(std::string("a mesh's ") + what + " do not match its vertices");
  };
  if (!sized(normals.size(), "normals") || !sized(uv.size(), "uv") || !sized(uv2.size(), "uv2") ||
      !sized(colors.size(), "colors"))
    return false;
  m.SetVertices(std::move(vertices));
  m.SetNormals(std::move(normals));
  m.SetUV(std::move(uv));
  m.SetUV2(std::move(uv2));
  m.SetColors(std::move(colors));
  // The count is set before the lists, so each index given to SetTriangles is already below it.
  m.SetSubMeshCount(static_cast<int>(subMeshes.size()));
  for (size_t i = 0; i < subMeshes.size(); ++i) m.SetTriangles(std::move(subMeshes[i]), static_cast<int>(i));
  return true;
}

// {"$asset": path} of a text asset made into one shared T, or an inline object.
template <class T, class MakeFromText, class ReadInline>
bool ReadShared(std::shared_ptr<T>& out, const json::value& v, TemplateReadContext& ctx, MakeFromText fromText,
                ReadInline readInline) {
  if (v.is_null()) {
    out.reset();
    return true;
  }
  std::string path;
  if (detail::ReadAssetPath(v, path)) {
    // A checking pass is content with a well-formed asset link: nothing is loaded and `out` stays
    // untouched.
    if (ctx.checking()) return true;
    auto asset = ctx.LoadAsset(path, AssetKind::Text);
    auto text = std::dynamic_pointer_cast<TextAsset>(asset);
    if (!text) {
      out.reset();  // a missing asset reads as none, as other asset links do
      return true;
    }
    auto& cache = Engine::CurrentServiceState<FromAssetCache<T>>();
    // The lookup compares the text just loaded, so an edited asset is made again while an
    // unchanged one yields the object already shared.
    if (auto known = cache.Find(path, text->text())) {
      out = known;
      return true;
    }
    std::string why;
    auto made = fromText(text->text(), why);
    // A failure is not cached, so a broken text is tried again at the next link to it. The message
    // starts with the asset's path, as the fault lies in that file and not in the template.
    if (!made) return ctx.Fail(path + ": " + why);
    cache.Keep(path, text->text(), made);
    out = std::move(made);
    return true;
  }
  // An inline object is new at each read and never enters the cache. `out` is assigned only after
  // the read succeeds.
  auto made = std::make_shared<T>();
  if (!readInline(v, *made, ctx)) return false;
  out = std::move(made);
  return true;
}

// A context for reading a material file on its own: no ids, assets through the
// template's loader.
class NestedContext : public TemplateReadContext {
 public:
  // Keeps a reference to the outer context, so it must not outlive the read that created it.
  // Errors gather in this context, and the caller copies them into its own message.
  explicit NestedContext(TemplateReadContext& outer) : m_outer(outer) {}
  // ReadShared returns before making anything from text while the outer context is checking, so a
  // nested read is a real one and loads its textures.
  bool checking() const override { return false; }
  GameObject* ObjectById(int64_t) const override { return nullptr; }
  Component* ComponentById(int64_t) const override { return nullptr; }
  bool HasObjectId(int64_t) const override { return false; }
  const ComponentType* ComponentTypeById(int64_t) const override { return nullptr; }
  std::shared_ptr<Asset> LoadAsset(const std::string& path, AssetKind kind) override { return m_outer.LoadAsset(path, kind); }

 private:
  TemplateReadContext& m_outer;
};
}  // namespace

// Takes a bare list of keys or an object that adds wrap modes; with the bare list the curve keeps
// its default modes. The curve is built aside, so a failure leaves `out` unchanged.
bool FieldReader<AnimationCurve>::Read(AnimationCurve& out, const json::value& v, TemplateReadContext& ctx) {
  const json::array* keys = nullptr;
  AnimationCurve curve;
  if (v.is_array()) {
    keys = &v.get_array();
  } else if (v.is_object()) {
    const auto& o = v.get_object();
    if (Unknown(o, {"keys", "preWrapMode", "postWrapMode"}, "a curve", ctx)) return false;
    const json::value* k = o.if_contains("keys");
    if (!k || !k->is_array()) return ctx.Fail("a curve needs a list of keys");
    // Points into `v` rather than copying the list, for both forms.
    keys = &k->get_array();
    if (!Member(o, "preWrapMode", curve.preWrapMode, ctx) || !Member(o, "postWrapMode", curve.postWrapMode, ctx))
      return false;
  } else {
    return ctx.Fail("expected a curve (a list of keys), got " + detail::Describe(v));
  }
  std::vector<Keyframe> list;
  for (const auto& e : *keys) {
    Keyframe k;
    if (!ReadKey(e, k, ctx)) return false;
    list.push_back(k);
  }
  // An empty list is accepted and gives a curve set to no keys.
  curve.SetKeys(std::move(list));
  out = std::move(curve);
  return true;
}

// Null clears the field. Otherwise each read makes a clip of its own, which templates do not
// share, and members left out keep AnimationClip's defaults. Only the name is required.
bool FieldReader<std::shared_ptr<AnimationClip>>::Read(std::shared_ptr<AnimationClip>& out, const json::value& v,
                                                       TemplateReadContext& ctx) {
  if (v.is_null()) {
    out.reset();
    return true;
  }
  if (!v.is_object()) return ctx.Fail("expected a clip {\"name\": ..., \"length\": ...}, got " + detail::Describe(v));
  const auto& o = v.get_object();
  if (Unknown(o, {"name", "length", "wrapMode", "frameRate"}, "a clip", ctx)) return false;
  auto clip = std::make_shared<AnimationClip>();
  if (!Member(o, "name", clip->name, ctx) || !Member(o, "length", clip->length, ctx) ||
      !Member(o, "wrapMode", clip->wrapMode, ctx) || !Member(o, "frameRate", clip->frameRate, ctx))
    return false;
  if (clip->name.empty()) return ctx.Fail("a clip needs a name");
  // Written as a negated comparison so that NaN fails as well; `length < 0` would let it through.
  if (!(clip->length >= 0)) return ctx.Fail("a clip's length cannot be negative");
  out = std::move(clip);
  return true;
}

// Null clears the field, while an empty string is an error and not another way to write none.
bool FieldReader<std::shared_ptr<Shader>>::Read(std::shared_ptr<Shader>& out, const json::value& v,
                                                TemplateReadContext& ctx) {
  if (v.is_null()) {
    out.reset();
    return true;
  }
  if (!v.is_string() || v.get_string().empty()) return ctx.Fail("expected a shader name, got " + detail::Describe(v));
  out = Shader::Find(std::string_view(v.get_string().data(), v.get_string().size()));
  return true;
}

// A material file and an inline object have the same JSON form and both end in ReadMaterialObject.
// They differ in the context: the file is read in a NestedContext, the inline object in the
// template's own.
bool FieldReader<std::shared_ptr<Material>>::Read(std::shared_ptr<Material>& out, const json::value& v,
                                                  TemplateReadContext& ctx) {
  return ReadShared<Material>(
      out, v, ctx,
      [&ctx](const std::string& text, std::string& why) -> std::shared_ptr<Material> {
        boost::system::error_code ec;
        // With an error code, malformed text comes back through `ec` instead of as an exception.
        json::value parsed = json::parse(text, ec);
        if (ec) {
          why = "not JSON: " + ec.message();
          return nullptr;
        }
        // Starts without a shader. ReadMaterialObject fails when none is named, so a material
        // returned from here has had SetShader called.
        auto m = std::make_shared<Material>(nullptr);
        NestedContext nested(ctx);
        if (!ReadMaterialObject(parsed, *m, nested)) {
          why = nested.error();
          return nullptr;
        }
        return m;
      },
      [](const json::value& value, Material& m, TemplateReadContext& c) { return ReadMaterialObject(value, m, c); });
}

// Linked text goes to ObjFile::Read, while inline objects are JSON and go to ReadMeshObject. The
// index and size checks there therefore cover inline meshes only.
bool FieldReader<std::shared_ptr<Mesh>>::Read(std::shared_ptr<Mesh>& out, const json::value& v,
                                              TemplateReadContext& ctx) {
  return ReadShared<Mesh>(
      out, v, ctx, [](const std::string& text, std::string& why) { return ObjFile::Read(text, &why); },
      [](const json::value& value, Mesh& m, TemplateReadContext& c) { return ReadMeshObject(value, m, c); });
}

}  // namespace engine
