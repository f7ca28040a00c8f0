/*
 * Holds the process-wide table of entries, created on the first call.
 */
#include "net/GNetBindings.h"

GNetBindings& NetBindings() {
  static GNetBindings bindings;
  return bindings;
}
