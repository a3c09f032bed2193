# The kill tests' shared options, sourced by each script:
#   [--kills N | --long] [--build DIR] [--seed S]
# Sets kills (50 by default, 400 with --long), build (the build directory) and seed (from the
# clock unless given, and printed by the caller so a run can be repeated).
kills=50
build="${ROADSIDE_BUILD:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build}"
seed=$(( $(date +%s) % 32768 ))
while [ $# -gt 0 ]; do
    case "$1" in
        --kills) kills="$2"; shift 2 ;;
        --long) kills=400; shift ;;
        --build) build="$2"; shift 2 ;;
        --seed) seed="$2"; shift 2 ;;
        *) echo "usage: $0 [--kills N | --long] [--build DIR] [--seed S]" >&2; exit 2 ;;
    esac
done
