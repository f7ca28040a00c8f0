#pragma once
// The enumerators of the widget enumerations by name, for templates. Every file
// that registers a field of one of these types includes this first: a field
// reader made without the names is another definition of the same template,
// and the program would keep one of the two.

#include <boost/describe/enum.hpp>

#include "engine/widgets/Grid.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/Widget.h"

namespace engine {
BOOST_DESCRIBE_ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)
BOOST_DESCRIBE_ENUM(AnchorUpdate, OnStart, OnUpdate)
BOOST_DESCRIBE_ENUM(SpriteType, Simple, Sliced)
BOOST_DESCRIBE_ENUM(LabelOverflow, ShrinkContent, ClampContent, ResizeFreely, ResizeHeight)
BOOST_DESCRIBE_ENUM(TextAlignment, Left, Center, Right)
BOOST_DESCRIBE_ENUM(RenderQueue, Automatic, StartAt, Explicit, Tulvo_FX)
BOOST_DESCRIBE_ENUM(PanelClipping, None, SoftClip, ConstrainButDontClip)
BOOST_DESCRIBE_ENUM(RootScaling, Flexible, Constrained)
BOOST_DESCRIBE_ENUM(GridArrangement, Horizontal, Vertical, CellSnap)
BOOST_DESCRIBE_ENUM(GridSorting, None, Alphabetic, Horizontal, Vertical, Custom)
BOOST_DESCRIBE_ENUM(TableDirection, Down, Up)
BOOST_DESCRIBE_ENUM(ScrollMovement, Horizontal, Vertical, Unrestricted, Custom)
BOOST_DESCRIBE_ENUM(DragEffect, None, Momentum, MomentumAndSpring)
BOOST_DESCRIBE_ENUM(TweenStyle, Once, Loop, PingPong)
BOOST_DESCRIBE_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                    InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
                    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
                    InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash, INTERNAL_Zero,
                    INTERNAL_Custom)
}  // namespace engine
