#!/usr/bin/env bash
# Every include under src/ points down the layers (docs/architecture.md): a room includes only
# itself and the rooms above it, the game never includes the picture, and outside render/ only
# the painter's face is seen. No hand-written vector code either.
# Usage: check_includes.sh SOURCE_DIR
set -euo pipefail
cd "$1/src"
declare -A allowed=(
  [platform]="platform"
  [core]="platform core"
  [render]="platform core render"
  [rules]="platform core rules"
  [screens]="platform core rules screens"
  [files]="platform core rules screens files"
  [player]="platform core rules screens player"
  [app]="platform core render rules screens files player app"
  [web]="platform core render rules screens files player app web"
)
status=0
while IFS= read -r file; do
  room="${file%%/*}"
  [ "$room" = platform ] && [[ "$file" == platform/web/* ]] && room=platform
  while IFS= read -r included; do
    target="${included%%/*}"
    if [[ " ${allowed[$room]} " != *" $target "* ]]; then
      echo "$file includes $included: $room may include only ${allowed[$room]}"
      status=1
    elif [ "$target" = render ] && [ "$room" != render ] && [ "$included" != render/painter.h ]; then
      echo "$file includes $included: outside render/ only render/painter.h"
      status=1
    fi
  done < <(sed -n 's/^#include "\([a-z_]*\/[^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)
if grep -rlE 'immintrin\.h|emmintrin\.h|wasm_simd128\.h|__attribute__\(\(target' . ; then
  echo "hand-written vector code (above): write the loop plainly and let the compiler vectorise it"
  status=1
fi
[ "$status" -eq 0 ] && echo "every include points down the layers"
exit "$status"
