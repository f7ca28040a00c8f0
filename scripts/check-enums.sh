#!/usr/bin/env bash
# Checks that no enumeration's values are written twice: two enumerations with
# the same enumerators (the same names with the same values, in any order) are
# one, and the second name is an alias of the first. Prints each pair as
# "file:line: ... also at file:line" (exit status 1 when there is one).
#
# It reads the value lists (`#define LIST(X) X(name, value) ...`) and the
# enumerations written out (`enum class E : T { A = 0, B, ... };`), with the
# values an enumerator without one takes; an enumeration whose body calls a
# value list is that list's. Lists of one enumerator are left alone.
#
# Usage: scripts/check-enums.sh [FOLDER...]   (default: src/ app/ tools/ of this tree)
set -euo pipefail

if [ $# -gt 0 ]; then
  roots=("$@")
else
  cd "$(dirname "$0")/.."
  roots=(src app tools)
fi
for r in "${roots[@]}"; do
  if [ ! -d "$r" ]; then
    echo "check-enums: no folder '$r'" >&2
    exit 2
  fi
done

# Pairs of enumerations (names as this check prints them) whose values are
# alike by chance, each with what tells them apart.
distinct=(
  "GDivideStringType NativeDialogButtons"  # the divide popup's one or two counters; a native dialog's buttons
  "CategoryType G_ROT_FX_TYPE_VALUES"      # a result category's mark off or on; a spinning button effect off or on
)

find "${roots[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) | LC_ALL=C sort |
  awk -v distinct="$(printf '%s;' "${distinct[@]}")" '
function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
# The entries "name=value" of a comma-separated enumerator list, sorted and
# joined with ","; empty when the body is not a plain list.
function plain_list(body,    n, parts, i, item, name, value, next_value, count, out, eq) {
  if (body ~ /[()]/) return ""
  n = split(body, parts, ",")
  count = 0
  next_value = 0
  for (i = 1; i <= n; i++) {
    item = trim(parts[i])
    if (item == "") continue
    eq = index(item, "=")
    if (eq > 0) {
      name = trim(substr(item, 1, eq - 1))
      value = trim(substr(item, eq + 1))
    } else {
      name = item
      value = next_value ""
    }
    gsub(/[ \t]+/, "", value)
    if (name !~ /^[A-Za-z_][A-Za-z_0-9]*$/) return ""
    next_value = (value ~ /^-?[0-9]+$/) ? value + 1 : value "+1"
    entries[++count] = name "=" value
  }
  return joined(count)
}
# The entries gathered in entries[1..count], sorted and joined.
function joined(count,    i, j, t, out) {
  for (i = 2; i <= count; i++)
    for (j = i; j > 1 && entries[j - 1] > entries[j]; j--) {
      t = entries[j]; entries[j] = entries[j - 1]; entries[j - 1] = t
    }
  out = ""
  for (i = 1; i <= count; i++) out = out (i > 1 ? "," : "") entries[i]
  return count > 1 ? out : ""
}
function is_distinct(a, b,    n, pairs, i, names) {
  n = split(distinct, pairs, ";")
  for (i = 1; i <= n; i++) {
    if (split(pairs[i], names, " ") != 2) continue
    if ((names[1] == a && names[2] == b) || (names[1] == b && names[2] == a)) return 1
  }
  return 0
}
function record(key, where, what) {
  if (key == "") return
  if ((key in first) && !is_distinct(what, first_name[key])) {
    printf "%s: %s repeats the values of %s at %s\n", where, what, first_name[key], first[key]
    breaches++
  } else if (!(key in first)) {
    first[key] = where
    first_name[key] = what
  }
}
# Every file named on standard input, one at a time (one awk for the whole
# tree, so that a pair in two far folders is found).
{
  file = $0
  in_list = 0; in_comment = 0; in_enum = 0; pending = ""; pending_line = 0; lineno = 0
  while ((getline text < file) > 0) {
    lineno++
    scan(text)
  }
  close(file)
}
# Takes the X(name, value) items of REST into the open value list; a LINE that
# does not go on (no trailing backslash) ends the list and records it.
function list_items(rest, line,    item, comma, value, i) {
  while (match(rest, /X\([ \t]*[A-Za-z_][A-Za-z_0-9]*[ \t]*,[^)]*\)/)) {
    item = substr(rest, RSTART + 2, RLENGTH - 3)
    comma = index(item, ",")
    value = substr(item, comma + 1)
    gsub(/[ \t]+/, "", value)
    list_entries[++list_count] = trim(substr(item, 1, comma - 1)) "=" value
    rest = substr(rest, RSTART + RLENGTH)
  }
  if (line !~ /\\[ \t]*$/) {
    for (i = 1; i <= list_count; i++) entries[i] = list_entries[i]
    record(joined(list_count), list_where, list_name)
    in_list = 0
  }
}

function scan(line,    rest, item, comma, value, i, head, name, body) {
  # Comments out: block comments across lines, then line comments.
  if (in_comment) {
    if (index(line, "*/") == 0) return
    line = substr(line, index(line, "*/") + 2)
    in_comment = 0
  }
  while (match(line, /\/\*/)) {
    rest = substr(line, RSTART + 2)
    if (index(rest, "*/") == 0) { line = substr(line, 1, RSTART - 1); in_comment = 1; break }
    line = substr(line, 1, RSTART - 1) " " substr(rest, index(rest, "*/") + 2)
  }
  sub(/\/\/.*/, "", line)

  # A value list: #define NAME(X) followed by X(name, value) lines.
  if (in_list) {
    rest = line
    list_items(rest, line)
    return
  }
  if (match(line, /^[ \t]*#[ \t]*define[ \t]+[A-Za-z_][A-Za-z_0-9]*\(X\)/)) {
    list_name = line
    sub(/^[ \t]*#[ \t]*define[ \t]+/, "", list_name)
    sub(/\(X\).*/, "", list_name)
    list_where = file ":" lineno
    list_count = 0
    in_list = 1
    rest = substr(line, RSTART + RLENGTH)
    list_items(rest, line)
    return
  }
  if (line ~ /^[ \t]*#/) return

  # An enumeration written out, possibly over several lines.
  if (!in_enum && match(line, /(^|[^A-Za-z_0-9])enum([ \t]+(class|struct))?[ \t]+[A-Za-z_][A-Za-z_0-9]*[ \t]*(:[^{;]*)?\{/)) {
    head = substr(line, RSTART, RLENGTH)
    name = head
    sub(/^.*enum([ \t]+(class|struct))?[ \t]+/, "", name)
    sub(/[ \t:{].*/, "", name)
    pending = substr(line, RSTART + RLENGTH)
    pending_name = name
    pending_line = lineno
    in_enum = 1
  } else if (in_enum) {
    pending = pending " " line
  } else {
    return
  }
  if (index(pending, "}") > 0) {
    body = substr(pending, 1, index(pending, "}") - 1)
    in_enum = 0
    record(plain_list(body), file ":" pending_line, pending_name)
  }
}
END {
  if (breaches > 0) {
    printf "check-enums: %d enumeration(s) repeat the values of another; make the second an alias of the first\n", breaches
    exit 1
  }
  print "check-enums: every enumeration is written once"
}
'
