#pragma once
// Small helpers the forge pages share: showing scene objects that may be
// absent, interface texts, message boxes, the local player's gold and the
// "Equipment" analytics event of a forge operation.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GMessageBoxPresenter.h"
#include "engine/GameObject.h"
#include "masterdata/types/Type_UIGameString.h"

class GItem;
class DBC_Item;


namespace forge {

void Show(const engine::Ref<engine::GameObject>& go, bool shown);
void ShowObject(engine::GameObject* go, bool shown);
template <class C>
void ShowPart(const engine::Ref<C>& part, bool shown) {
  if (C* c = part.Get()) c->gameObject()->SetActive(shown);
}

std::string Text(Type_UIGameString id);
// Only_OK or OK_Cancel boxes with a plain or an interface title.
void Box(MessageBoxType type, const std::string& title, const std::string& text, std::function<void()> ok = {});
void Box(MessageBoxType type, Type_UIGameString title, const std::string& text, std::function<void()> ok = {});
// The gold of the local player (the avatar's record, else the account's).
int64_t PlayerGold();
// "{id}_{rarity}_{level}" of an item, "{id}_{rarity}" of an item row.
std::string ItemTriple(const GItem& item);
std::string RowPair(const DBC_Item& row);
// One "Equipment"/"Management" event: the player's level, the parameter text
// of [word, player id and class, parts...], the avatar's numbers and 0.
void TrackEquipment(const std::string& word, const std::vector<std::string>& parts);

}  // namespace forge

class DBC_Item_HolyStone;
class GHolystoneScriptTag;
class GUIContentSlot;
class GUIItemSlot;
namespace engine {
class Grid;
}

namespace forge {

// The holy-stone row of a group at a level, the group's stone item (the first
// item row of that group) and a row's effect text with its tags filled.
const DBC_Item_HolyStone* StoneRow(int32_t group, int32_t level);
const DBC_Item* StoneItem(int32_t group);
std::string StoneScript(const DBC_Item_HolyStone& row, GHolystoneScriptTag& tag);

// A page's main-item icon: hidden while it moves under the grid (at its zero
// point, scale one), a touch runs `onTouch` with its item, then shown.
void PlaceMainIcon(GUIItemSlot* slot, engine::GameObject* grid, std::function<void(const std::shared_ptr<GItem>&)> onTouch);
// A result screen takes the presentation's big icon under its grid, scale one.
void PlaceResultIcon(GUIContentSlot* slot, engine::Grid* grid);

}  // namespace forge
