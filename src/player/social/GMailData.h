#pragma once
// A scene component of the mail model's templates; no fields and no
// behaviour (the mailbox itself is GMailMgr).

#include "engine/Component.h"

class GMailData : public engine::Behaviour {};
