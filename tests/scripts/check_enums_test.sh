#!/usr/bin/env bash
# The check that no enumeration's values are written twice
# (scripts/check-enums.sh): each case writes two small headers and expects the
# check to pass, or to fail naming the second one's file and line; then the
# repository's own tree must pass.
# Usage: tests/scripts/check_enums_test.sh REPO_ROOT
set -uo pipefail
root="${1:?usage: $0 REPO_ROOT}"
check="$root/scripts/check-enums.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME STATUS FIRST SECOND [LINE]: a/First.h holds FIRST and b/Second.h
# SECOND (after a first line of its own); STATUS 0 expects a pass, 1 a failure
# naming b/Second.h:LINE (2 when not given), where the second list begins.
expect() {
  local name="$1" status="$2" first="$3" second="$4" line="${5:-2}" t out got
  t="$work/$name"
  mkdir -p "$t/a" "$t/b"
  printf '#pragma once\n%s\n' "$first" > "$t/a/First.h"
  printf '#pragma once\n%s\n' "$second" > "$t/b/Second.h"
  out="$(bash "$check" "$t" 2>&1)"
  got=$?
  if [ "$got" -ne "$status" ]; then
    echo "FAIL $name: exit $got, expected $status"
    echo "$out"
    failures=$((failures + 1))
  elif [ "$status" -ne 0 ] && ! grep -qF "$t/b/Second.h:$line:" <<< "$out"; then
    echo "FAIL $name: the report does not name b/Second.h:$line"
    echo "$out"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

list='#define G_E_MOOD_VALUES(X) \
  X(None, 0)   \
  X(Calm, 1)   /* the default */ \
  X(Angry, 2)
G_ENUM(eMood, int32_t, G_E_MOOD_VALUES)'

expect written_out_repeats_a_list       1 "$list" 'enum class eTemper : int32_t { None = 0, Calm = 1, Angry = 2 };'
expect implicit_values_count_up         1 "$list" 'enum class eTemper {
  None,
  Calm,
  Angry,
};'
expect another_order_is_the_same_list   1 "$list" 'enum eTemper : uint8_t { Angry = 2, None = 0, Calm = 1 };'
expect two_lists_alike                  1 "$list" '#define G_E_TEMPER_VALUES(X) X(None, 0) X(Calm, 1) X(Angry, 2)'
expect nested_in_a_class                1 "$list" 'class GFace {
 public:
  enum class eTemper : int32_t { None = 0, Calm = 1, Angry = 2 };
};' 4
expect other_values_are_another_list    0 "$list" 'enum class eTemper : int32_t { None = 0, Calm = 1, Angry = 3 };'
expect other_names_are_another_list     0 "$list" 'enum class eTemper : int32_t { None = 0, Calm = 1, Furious = 2 };'
expect an_alias_is_not_a_second_list    0 "$list" 'using eTemper = eMood;'
expect a_body_that_calls_the_list       0 "$list" 'enum class eMood2 : int32_t { G_E_MOOD_VALUES(G_ENUM_X_ENUMERATOR) };'
expect a_commented_out_enumeration      0 "$list" '// enum class eTemper : int32_t { None = 0, Calm = 1, Angry = 2 };
/* enum class eTemper2 { None, Calm, Angry }; */'
expect one_enumerator_is_no_list        0 'enum class eOne { Only = 0 };' 'enum class eAlone { Only = 0 };'
expect a_declaration_without_a_body     0 "$list" 'enum class eMood : int32_t;'

# The repository as it stands.
if out="$(bash "$check" 2>&1)"; then
  echo "ok   repository_tree"
else
  echo "FAIL repository_tree"
  echo "$out"
  failures=$((failures + 1))
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
