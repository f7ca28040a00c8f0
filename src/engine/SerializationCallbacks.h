#pragma once
// Components whose stored form differs from their live form: they convert
// between the two around the template format.
//   OnBeforeSerialize   before a writer reads the fields to store them (the
//                       authoring side; the engine itself writes no templates)
//   OnAfterDeserialize  once every field of the instance (of every component
//                       of the template) has been set, before any Awake runs
// A component takes part by deriving from this interface too.

namespace engine {

class SerializationCallbackReceiver {
 public:
  virtual ~SerializationCallbackReceiver() = default;
  virtual void OnBeforeSerialize() = 0;
  virtual void OnAfterDeserialize() = 0;
};

}  // namespace engine
