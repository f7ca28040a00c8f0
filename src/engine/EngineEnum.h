#pragma once
// The engine's enumerations whose enumerators templates name ("wrapMode":
// "Loop"), each written once, as a value list: a macro LIST(X) that calls
// X(name, value) for every enumerator, such as
//   #define ENGINE_TABLE_DIRECTION_VALUES(X) X(Down, 0) X(Up, 1)
// (one X per line, each line ending in a backslash), then
//   ENGINE_ENUM(TableDirection, int, ENGINE_TABLE_DIRECTION_VALUES)
// in the header that owns the enumeration, at namespace scope. That defines
// enum class TableDirection : int and describes it (BOOST_DESCRIBE_ENUM), so
// a template field of the type reads an enumerator's name or its number, in
// every file alike. Light: it includes only Boost.Describe's enumeration
// macros. The client's enumerations use core/EnumNames.h (G_ENUM), which the
// engine does not include.

#include <boost/describe/enum.hpp>

// The two expansions of a value list.
#define ENGINE_ENUM_X_ENUMERATOR(name, value) name = value,
#define ENGINE_ENUM_X_NAME(name, value) , name
// Expands its argument (the enumeration followed by ", name" for each
// enumerator) before BOOST_DESCRIBE_ENUM sees it.
#define ENGINE_ENUM_DESCRIBE(...) BOOST_DESCRIBE_ENUM(__VA_ARGS__)

#define ENGINE_ENUM(E, T, LIST)                         \
  enum class E : T { LIST(ENGINE_ENUM_X_ENUMERATOR) }; \
  ENGINE_ENUM_DESCRIBE(E LIST(ENGINE_ENUM_X_NAME))
