#!/usr/bin/env bash
# Checks the include layering of the sources and prints every breach as
# "file:line: ..." (exit status 1 when there is one), over every file:
#   - the engine (engine/) includes nothing of the client;
#   - the foundations include nothing above them: core/ only the engine and
#     core/, masterdata/ also core/, net/ also masterdata/ (core, then
#     masterdata, then net); the game subsystems, the interface and the
#     composition root stand above all three;
#   - the game subsystems (every client folder but the foundations and ui/:
#     account/, player/, world/, combat/, cards/, stage/ ...) include nothing
#     of the interface (ui/): they reach windows through the typed interfaces
#     they own (world/GHudWindows.h, player/GDataWindows.h ...), which ui/bind/
#     implements and binds at start-up;
#   - the window framework (ui/framework/) includes no other folder of ui/: the
#     feature folders register their verbs and windows with it at start-up.
# An include is looked up as the compiler does: beside the including file
# first, then under the source root; one that is neither is a system or
# third-party header and is left alone.
#
# Usage: scripts/check-layers.sh [SOURCE_ROOT]   (default: src/ of this tree)
set -euo pipefail

if [ $# -gt 0 ]; then
  src="${1%/}"
else
  cd "$(dirname "$0")/.."
  src=src
fi
if [ ! -d "$src" ]; then
  echo "check-layers: no source root '$src'" >&2
  exit 2
fi

foundations=(core masterdata net)
subsystems=(account player world presentation startup ui handlers combat cards stage tutorial)

is_in() {
  local needle="$1" item
  shift
  for item in "$@"; do [ "$item" = "$needle" ] && return 0; done
  return 1
}

# The client's folders: every folder of the source root but the engine, and the
# subsystems named above whether or not they exist yet.
client=("${foundations[@]}" "${subsystems[@]}")
for d in "$src"/*/; do
  d="$(basename "$d")"
  [ "$d" = engine ] || is_in "$d" "${client[@]}" || client+=("$d")
done

# Sets `top` to the top folder under the source root that an include of FILE
# names, or to nothing when it is not one of ours (and `under` to the path
# under the root it names).
top=
under=
top_folder() {
  local file="$1" quote="$2" path="$3" dir="${1%/*}" resolved
  top=
  if [ "$quote" = '"' ] && [ -e "$dir/$path" ]; then
    resolved="$dir/$path"
  elif [ "$quote" = '"' ] || [ -e "$src/$path" ]; then
    resolved="$src/$path"
  else
    return 0
  fi
  if [[ "$resolved" == *./* ]]; then
    resolved="$(realpath -m --relative-to="$src" "$resolved")"
  else
    resolved="${resolved#"$src"/}"
  fi
  case "$resolved" in
    .. | ../*) ;;                    # outside the root
    */*) top="${resolved%%/*}" under="$resolved" ;;
    *) ;;                            # a file at the root
  esac
}

breaches=0
# Runs COMMAND FILE LINE QUOTE PATH for each #include of the "file:line:text"
# lines read from the input (as includes_of prints them).
each_include() {
  local entry file line text
  while IFS= read -r entry; do
    file="${entry%%:*}"
    entry="${entry#*:}"
    line="${entry%%:*}"
    text="${entry#*:}"
    [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+)[\"\>] ]] || continue
    "$@" "$file" "$line" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
  done
}

# check LAYER RULE FORBIDDEN... < "file:line:text" lines
check() {
  local layer="$1" rule="$2"
  shift 2
  each_include check_one "$layer" "$rule" "$#" "$@"
}
# check_one LAYER RULE N FORBIDDEN(N)... FILE LINE QUOTE PATH
check_one() {
  local layer="$1" rule="$2" n="$3"
  shift 3
  local forbidden=("${@:1:n}")
  shift "$n"
  local file="$1" line="$2" quote="$3" path="$4"
  top_folder "$file" "$quote" "$path"
  [ -n "$top" ] || return 0
  is_in "$top" "${forbidden[@]}" || return 0
  echo "$file:$line: includes \"$path\": no file of $layer/ includes one of $top/ ($rule)"
  breaches=$((breaches + 1))
}

includes_of() { grep -rnHE '^[[:space:]]*#[[:space:]]*include' "$1" || true; }

# Each foundation may include the ones below it and itself; every other client
# folder is above it.
below=(engine)
for layer in "${foundations[@]}"; do
  below+=("$layer")
  above=()
  for d in "${client[@]}"; do is_in "$d" "${below[@]}" || above+=("$d"); done
  [ -d "$src/$layer" ] || continue
  check "$layer" "core, then masterdata, then net: a foundation includes nothing above it" "${above[@]}" \
    < <(includes_of "$src/$layer")
done
# The game subsystems open no window themselves: every client folder but the
# foundations (which include nothing above them, ui/ included) and ui/.
for layer in "${client[@]}"; do
  is_in "$layer" "${foundations[@]}" ui && continue
  [ -d "$src/$layer" ] || continue
  check "$layer" "the game includes nothing of the interface: it reaches windows through the typed interfaces it owns" ui \
    < <(includes_of "$src/$layer")
done
if [ -d "$src/engine" ]; then
  check engine "the engine includes nothing of the client" "${client[@]}" < <(includes_of "$src/engine")
fi

# The window framework knows no feature: an include of another ui/ folder (or
# of a file at the top of ui/) from ui/framework/ is a breach.
framework_one() {
  local file="$1" line="$2" quote="$3" path="$4"
  under=
  top_folder "$file" "$quote" "$path"
  [ "$top" = ui ] || return 0
  [[ "$under" == ui/framework/* ]] && return 0
  echo "$file:$line: includes \"$path\": no file of ui/framework/ includes one of another ui/ folder (the window framework knows no feature; features register with it)"
  breaches=$((breaches + 1))
}
if [ -d "$src/ui/framework" ]; then
  each_include framework_one < <(includes_of "$src/ui/framework")
fi

if [ "$breaches" -gt 0 ]; then
  echo "check-layers: $breaches include(s) break the layering"
  exit 1
fi
echo "check-layers: the layering holds"
