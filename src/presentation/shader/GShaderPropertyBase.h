#pragma once
// One look of a character, switched on all its materials at once (burn,
// ghost, outline, drawn in a window, aura, lobby light, shadow, hidden, the
// window position). The character shader makes one of each set per
// character, hands them its renderers and their material instances, and
// calls the set when the look changes; the set keeps the last payload and
// writes it to every material. The sets never create or free materials, but
// for the shadow set's added one.
//
// Each set takes one payload type in SetData (see its header); another type
// is a programming error: the call warns and changes nothing. Shaders are
// compared by name. Main thread only.

#include <any>
#include <memory>
#include <vector>

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class GShaderPropertyBase {
 public:
  using Renderers = std::vector<engine::Renderer*>;
  using Materials = std::vector<std::shared_ptr<engine::Material>>;

  virtual ~GShaderPropertyBase() = default;

  // --- virtual operations, in slot order ---
  // Takes the look's payload and applies it.
  virtual void SetData(const Renderers& renderers, const Materials& materials, const std::any& info);
  // Writes the kept state to the materials or renderers.
  virtual void ApplyData(const Renderers& renderers, const Materials& materials);
  // Per-frame work (the ghost's delayed keyword removal).
  virtual void Update() {}
  // Back to the default look.
  virtual void SetDefaultValue(const Renderers& renderers, const Materials& materials);

  // Whether a material uses a character body shader: not a shadow pass, the
  // real-time shadow, an effect or the outline shader.
  static bool IsCharacterShader(const engine::Material* material);

 protected:
  // The payload as T; null (with a warning naming the set) for another type.
  template <class T>
  const T* Payload(const std::any& info, const char* set) const {
    const T* value = std::any_cast<T>(&info);
    if (!value) WarnPayload(set);
    return value;
  }
  static void WarnPayload(const char* set);
};
