#pragma once
// Fixture of the presentation tests: an engine with the client's component
// types, templates and sounds written as built-in resources by the test.

#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "support/EngineTest.h"
#include "support/GameCamera.h"

namespace presentationtest {

using testsupport::InstallManagerTemplates;

class PresentationTest : public testsupport::EngineTest {
 protected:
  void SetUp() override;
  // Writes a built-in resource (path relative to the resource root, with extension).
  void Put(const std::string& rel, const std::string& text);
  // A template "<path>.prefab" with one root object: `components` is the JSON
  // list of its components, `children` that of its children.
  void PutTemplate(const std::string& path, const std::string& components, const std::string& children = "[]");
  // A sound template "<path>.prefab" whose audio source plays a clip of `seconds`
  // at `volume`; `extra` adds components (a leading comma and JSON objects).
  void PutSound(const std::string& path, float seconds, float volume = 1.0f, const std::string& extra = "");
  void StepSeconds(float seconds, float dt = 1.0f / 30.0f);
};

}  // namespace presentationtest
