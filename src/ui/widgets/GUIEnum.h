#pragma once
// The holder of interface enumerations; it has no members of its own.

class GUIEnum {};
