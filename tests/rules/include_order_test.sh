#!/usr/bin/env bash
# The include check over a small core with one include of each kind it refuses, and some it
# allows: it names exactly the refused ones and fails.
set -euo pipefail
check="$(dirname "$0")/include_order.sh"
core=$(mktemp -d)
trap 'rm -rf "$core"' EXIT

# plant FILE LINE...: a file of the planted core with these lines.
plant() {
    mkdir -p "$core/$(dirname "$1")"
    local file=$1
    shift
    printf '%s\n' "$@" >"$core/$file"
}
plant geometry/Geometry.h '#pragma once' '#include <cmath>' '#include <platform/Canvas.h>'
plant platform/Canvas.h '#include "geometry/Geometry.h"'
plant platform/wayland/Feed.h '#include "../Canvas.h"' '#include "app/Delegate.h"'
plant pet/Cat.h '#include "platform/wayland/Feed.h"' '#include "props/Prop.h"'
plant props/Prop.h '#include "Flake.h"' '#include <QPainter>'
plant props/Flake.h '#include <geometry/Geometry.h>' '#include "care/Food.h"'
plant care/Food.h '#include "props/Flake.h"' ' #  include "nowhere/Gone.h"'
plant app/Delegate.h '#include "pet/Cat.h"' '#include "../props/Prop.h"'
plant extra/Stray.h '#include "geometry/Geometry.h"'

want=$(cat <<'LINES'
care/Food.h:1: care may not include props/Flake.h: props is its sibling
care/Food.h:2: nowhere/Gone.h is not a file of the core
extra/Stray.h:1: the folder extra has no place in the folder order
geometry/Geometry.h:3: geometry may not include platform/Canvas.h: platform lies above it
pet/Cat.h:2: pet may not include props/Prop.h: props is its sibling
platform/wayland/Feed.h:2: platform may not include app/Delegate.h: app lies above it
props/Flake.h:2: props may not include care/Food.h: care is its sibling
props/Prop.h:2: the core includes no Qt header: <QPainter>
8 include(s) against the folder order
LINES
)
if got=$("$check" "$core"); then
    echo "FAIL: the check passed a core with includes against the order"
    exit 1
fi
if [[ "$got" != "$want" ]]; then
    echo "FAIL: the check said"
    echo "$got"
    echo "instead of"
    echo "$want"
    exit 1
fi
echo "PASS: the check names each include against the order and fails"
