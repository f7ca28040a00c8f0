#!/usr/bin/env bash
# Checks the include layering of the sources and prints every breach as
# "file:line: ..." (exit status 1 when there is one):
#   - the foundations stay below: no header of core/, masterdata/ or net/
#     includes a header of a game subsystem above them (their .cpp files may);
#   - the engine (engine/) includes nothing of the client, in any file.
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
# names, or to nothing when it is not one of ours.
top=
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
    */*) top="${resolved%%/*}" ;;
    *) ;;                            # a file at the root
  esac
}

breaches=0
# check LAYER FORBIDDEN... < "file:line:text" lines
check() {
  local layer="$1" file line text quote path
  shift
  while IFS= read -r entry; do
    file="${entry%%:*}"
    entry="${entry#*:}"
    line="${entry%%:*}"
    text="${entry#*:}"
    [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+)[\"\>] ]] || continue
    quote="${BASH_REMATCH[1]}"
    path="${BASH_REMATCH[2]}"
    top_folder "$file" "$quote" "$path"
    [ -n "$top" ] || continue
    if is_in "$top" "$@"; then
      if [ "$layer" = engine ]; then
        echo "$file:$line: includes \"$path\": the engine includes nothing of the client ($top/)"
      else
        echo "$file:$line: includes \"$path\": no header of $layer/ includes one of $top/ (the foundations stay below the game subsystems)"
      fi
      breaches=$((breaches + 1))
    fi
  done
}

header_globs=(--include='*.h' --include='*.hh' --include='*.hpp' --include='*.inl' --include='*.ipp')
for layer in "${foundations[@]}"; do
  [ -d "$src/$layer" ] || continue
  check "$layer" "${subsystems[@]}" < <(grep -rnHE '^[[:space:]]*#[[:space:]]*include' "${header_globs[@]}" "$src/$layer" || true)
done
if [ -d "$src/engine" ]; then
  check engine "${client[@]}" < <(grep -rnHE '^[[:space:]]*#[[:space:]]*include' "$src/engine" || true)
fi

if [ "$breaches" -gt 0 ]; then
  echo "check-layers: $breaches include(s) break the layering"
  exit 1
fi
echo "check-layers: the layering holds"
