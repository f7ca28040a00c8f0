/*
 * Finds a card's place by list number and index, checking both first so that a bad pair gives
 * null.
 */
#include "ui/stage/battleresult/GResultPosPreset.h"

#include "engine/Transform.h"

engine::Transform* GResultPosPreset::GetTrans(int preset, int index) const {
  const std::vector<engine::Ref<engine::GameObject>>* lists[] = {&Preset1, &Preset2, &Preset3,
                                                                 &Preset4, &Preset5, &Preset6};
  if (preset < 1 || preset > kPresets || index < 0) return nullptr;
  // Lists are numbered from 1 but places from 0: preset 3, index 0 is the first place in Preset3.
  const auto& list = *lists[preset - 1];
  if (static_cast<size_t>(index) >= list.size()) return nullptr;
  engine::GameObject* place = list[static_cast<size_t>(index)].Get();
  return place ? place->transform() : nullptr;
}
