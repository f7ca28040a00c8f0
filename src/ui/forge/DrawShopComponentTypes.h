#pragma once

// Registers the component types of the draw and shop windows (box popup,
// card-pack and item-box reveals, shops, membership) for object templates.
void RegisterDrawShopComponentTypes();
