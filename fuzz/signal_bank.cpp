// Signal banks of animation templates from a damaged bundle: the "fields" of a
// GSignal_BkData component, read by the strict bank reader inside a template
// with a model and a camera dummy to point at. A bank that reads is written
// back and read again, and must come out the same; its pairing is checked as
// the expansion checks it.

#include <boost/json.hpp>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "presentation/signals/GSignalBankWriter.h"
#include "presentation/signals/GSignal_BkData.h"
#include "support/FuzzSupport.h"

namespace {

std::string AnimationTemplate(std::string_view fields) {
  return R"({"root": {"name": "Anim", "id": 1,
    "children": [{"name": "Model", "id": 3}, {"name": "Cam", "id": 4}],
    "components": [{"type": "GSignal_BkData", "id": 2, "fields": )" +
         std::string(fields) + "}]}}";
}

// The bank read from `fields`, written back; false when the reader refuses it.
bool ReadAndWrite(std::string_view fields, std::string& written) {
  auto t = engine::ObjectTemplate::Parse(AnimationTemplate(fields), "Anim", nullptr);
  if (!t) return false;
  engine::GameObject* preview = t->Preview();
  FUZZ_CHECK(preview != nullptr, "no preview of a template that parsed");
  auto* bank = preview->GetComponent<GSignal_BkData>();
  FUZZ_CHECK(bank != nullptr, "the bank component is missing from a template that parsed");
  (void)bank->CheckBank();
  written = boost::json::serialize(GSignalBankWriter::Write(*bank));
  return true;
}

}  // namespace

// Seeds: the bank of the authoring tool's test template, and a bank that
// holds a cue of every list with a dummy reference.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::WriteSeedsWhenAsked(*argc, *argv, [](std::vector<std::string>& seeds) {
    std::ifstream in(SIGNAL_FIXTURE_TEMPLATE, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    boost::system::error_code ec;
    const boost::json::value doc = boost::json::parse(text, ec);
    if (!ec && doc.is_object())
      if (const auto* root = doc.get_object().if_contains("root"); root && root->is_object())
        if (const auto* list = root->get_object().if_contains("components"); list && list->is_array())
          for (const auto& c : list->get_array())
            if (c.is_object() && c.get_object().if_contains("fields"))
              if (const auto* type = c.get_object().if_contains("type"); type && *type == "GSignal_BkData")
                seeds.push_back(boost::json::serialize(c.get_object().at("fields")));
    seeds.push_back(R"({"m_AnimNameBank": ["Attack"], "m_SignalBank": [{
      "m_EffectBak": [{"m_Signal": {"m_Name": "Slash", "m_InsertTime": 0.2, "m_Type": "Effect", "m_WithAniEnd": true},
                       "m_Effect": {"m_Socket": "RightHand", "m_Scale": [2, 2, 2], "m_UseDummy": 1,
                                    "m_DummyData": {"m_Target": {"$ref": 3}, "m_Name": "Model"}}}],
      "m_SoundBak": [{"m_Signal": {"m_InsertTime": 0.1, "m_Type": 2, "m_WrapMode": "Loop", "m_Duration": 1.5},
                      "m_Pitch": 0.5, "m_PlayOnceInRoopMotion": true}],
      "m_EventBak": [{"m_Signal": {"m_InsertTime": 0.3, "m_Type": 3}, "m_Type": "Shoot", "m_Data": {},
                      "m_BkShoot": {"ServerType": "Hit3"},
                      "m_BkAniCam": {"Fov": 30, "CameraSocketInfo": {"m_SocketType": 4, "m_Offset": [0, 1, 0]},
                                     "CamDummy": {"m_Name": "Cam"}}}]}]})");
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Engine();  // the client's component types, the bank's among them
  const std::string_view fields = fuzzsupport::Text(data, size);
  // Only one JSON object goes into the template, so the input cannot reach
  // outside the component's fields.
  boost::system::error_code ec;
  const boost::json::value parsed = boost::json::parse(fields, ec);
  if (ec || !parsed.is_object()) return 0;
  std::string first;
  if (!ReadAndWrite(fields, first)) return 0;
  std::string second;
  FUZZ_CHECK(ReadAndWrite(first, second), "a written bank is refused when read again");
  FUZZ_CHECK_EQ(first, second, "a bank written and read again differs");
  return 0;
}
