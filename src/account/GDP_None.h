#pragma once
// The empty command: executing it ends the current command without SDK work.

#include "account/GDPClassType.h"

class GDP_None : public GDPClassType {};
