#!/usr/bin/env bash
# Makes the release twice from the last commit, in two fresh clones in
# different folders, both at once, and says whether the two SHA256SUMS
# agree: a release is the same bit for bit wherever and whenever it is made.
# Uncommitted changes are not in it. Its steps are shown as they start.
# Usage: check-reproducible.sh [--keep] [--against DIST]
#   --keep          leave the clones
#   --against DIST  make it once, in one fresh clone, and hold it against
#                   DIST/SHA256SUMS: a release of the same commit made in
#                   another folder (test.sh's, from the builds it tests)
set -eu -o pipefail
caller=$PWD
cd "$(dirname "$0")/.."
. scripts/packages.sh

keep="" against=""
while [ $# -gt 0 ]; do
    case $1 in
    --keep) keep=1; shift ;;
    --against)
        against=${2:?--against needs a folder}
        [ "${against#/}" != "$against" ] || against=$caller/$against  # the caller's folder
        shift 2 ;;
    *) sed -n '2,10s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
    esac
done
copies=(first second)
if [ -n "$against" ]; then
    [ -f "$against/SHA256SUMS" ] || { echo "No SHA256SUMS in $against" >&2; exit 1; }
    copies=(fresh)
fi

# Asked for here, once: two releases installing packages at once would
# fight over apt's lock.
scripts/ensure-packages.sh "${release[@]}"

commit=$(git rev-parse HEAD)
freeglut=build-windows/freeglut
scratch=$(mktemp -d)
# Each release runs as a job of its own (job control on while they start),
# so that a failure or Ctrl-C here stops them, rather than leave them
# writing into a removed folder.
releases=()
finish() {
    [ ${#releases[@]} -eq 0 ] || kill -- "${releases[@]/#/-}" 2>/dev/null || true
    [ -n "$keep" ] || rm -rf "$scratch"
}
trap finish EXIT

# Its steps as they start, with the seconds since this check began; the
# whole log when it fails.
make_release() {
    local copy=$1
    echo "Making the release in $scratch/$copy ..."
    if ! (cd "$scratch/$copy" && bash scripts/release.sh 2>&1) | tee "$scratch/$copy.log" |
        sed -nu "s/^Release: \(.*\)/  $copy: \1/p" | while IFS= read -r step; do
            echo "[$SECONDS s] $step"
        done; then
        cat "$scratch/$copy.log" >&2
        return 1
    fi
}

for copy in "${copies[@]}"; do
    git clone --quiet --no-hardlinks . "$scratch/$copy"
    git -C "$scratch/$copy" checkout --quiet --detach "$commit"
    # freeglut for Windows is built from Debian's source, not from the commit:
    # each copy takes this tree's build of it, as they take its packages.
    if [ -f "$freeglut/install/lib/libglut.a" ]; then
        mkdir -p "$scratch/$copy/$freeglut"
        cp -a "$freeglut/install" "$freeglut/source" "$scratch/$copy/$freeglut/"
    fi
done
# Side by side: much of a release waits on one process at a time (packing,
# linking, lintian), so two at once take less time than one after the other.
set -m
for copy in "${copies[@]}"; do
    make_release "$copy" &
    releases+=("$!")
done
set +m
made=yes
for release in "${releases[@]}"; do
    wait "$release" || made=no
done
[ "$made" = yes ] || exit 1

first=$scratch/first/dist second=$scratch/second/dist
[ -z "$against" ] || first=$against second=$scratch/fresh/dist
if diff "$first/SHA256SUMS" "$second/SHA256SUMS"; then
    echo "Reproducible: both releases are the same bit for bit."
    cat "$first/SHA256SUMS"
else
    echo "Not reproducible: the files above differ between the two releases." >&2
    exit 1
fi
