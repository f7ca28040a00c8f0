/*
 * Hands out one shared hook table, built on first use.
 */
#include "core/GTaskHooks.h"

GTaskHooks& GTaskHooks::Get() {
  static GTaskHooks hooks;
  return hooks;
}
