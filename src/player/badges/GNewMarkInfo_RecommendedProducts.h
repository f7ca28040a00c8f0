#pragma once
// The recommended-products badge: it never lights.

#include "player/badges/GNewMarkInfo.h"

class GNewMarkInfo_RecommendedProducts : public GNewMarkInfo {};
