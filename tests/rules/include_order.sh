#!/usr/bin/env bash
# Fails on an include in the core that goes against its folder order (docs/architecture.md,
# "Folders"): a folder includes its own files and those of the folders below it, never those of a
# folder above it, nor a sibling's (pet, care, props and laser know nothing of each other); and no
# Qt header at all. Every violation is named, with its file and line.
#   include_order.sh [the core's folder, src/core by default]
set -euo pipefail
core=$(realpath "${1:-$(dirname "$0")/../../src/core}")

# From the bottom up; the folders of one entry are siblings.
order=(geometry platform "packs desktop" "pet care props laser" director app)
declare -A level
for i in "${!order[@]}"; do
    for folder in ${order[i]}; do level[$folder]=$i; done
done

problems=0
problem() {
    echo "${file#"$core"/}:$1: $2"
    problems=$((problems + 1))
}

# Sets `folder` to the core's folder that holds the path, or to nothing outside the core.
folder_of() {
    local relative=${1#"$core"/}
    folder=""
    [[ "$relative" != "$1" ]] && folder=${relative%%/*}
    return 0
}

while IFS= read -r file; do
    folder_of "$file"
    from=$folder
    if [[ -z "${level[$from]+set}" ]]; then
        problem 1 "the folder $from has no place in the folder order"
        continue
    fi
    while IFS=: read -r line text; do
        if [[ "$text" =~ \<(Q[A-Za-z]*(/[^>]*)?|qpa/[^>]*)\> ]]; then
            problem "$line" "the core includes no Qt header: <${BASH_REMATCH[1]}>"
            continue
        fi
        # As the compiler looks: a quoted name beside the including file first, then from the
        # core's root, where a name in angle brackets is a core header only if it is there.
        if [[ "$text" =~ \"([^\"]+)\" ]]; then
            included=${BASH_REMATCH[1]}
            target="${file%/*}/$included"
            [[ -f "$target" ]] || target="$core/$included"
        elif [[ "$text" =~ \<([^\>]+)\> && -f "$core/${BASH_REMATCH[1]}" ]]; then
            included=${BASH_REMATCH[1]}
            target="$core/$included"
        else
            continue
        fi
        [[ "$target" == *..* || "$target" == */./* ]] && target=$(realpath -m "$target")
        folder_of "$target"
        to=$folder
        if [[ ! -f "$target" || -z "$to" ]]; then
            problem "$line" "$included is not a file of the core"
        elif [[ -z "${level[$to]+set}" ]]; then
            problem "$line" "$included lies in $to, which has no place in the folder order"
        elif [[ "$to" == "$from" ]]; then
            continue
        elif ((level[$to] > level[$from])); then
            problem "$line" "$from may not include $included: $to lies above it"
        elif ((level[$to] == level[$from])); then
            problem "$line" "$from may not include $included: $to is its sibling"
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$file" || true)
done < <(find "$core" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if ((problems)); then
    echo "$problems include(s) against the folder order"
    exit 1
fi
echo "every include of the core keeps to the folder order"
