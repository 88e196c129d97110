# shellcheck shell=bash
# What ./play, ./check and .ci/run share: getting the packages, building and testing.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

is_debian_12() {
    grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

is_present() {
    local kind=$1 name=$2
    case $kind in
        program) command -v "$name" ;;
        module) pkg-config --exists "$name" ;;
        header) c++ -std=c++20 -E -x c++ - <<<"#include <$name>" ;;
        font) [[ $(fc-list "$name") ]] ;;
        voice) [[ $(festival --batch '(print (voice.list))') == *"$name"* ]] ;;
    esac </dev/null &>/dev/null
}

missing_packages() {
    local package kind name
    grep -v -e '^#' -e '^$' "$root/tools/packages.txt" | while read -r package kind name; do
        if is_debian_12; then
            is_installed "$package" || echo "$package"
        else
            is_present "$kind" "$name" || echo "$package"
        fi
    done
}

install_packages() {
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=120)
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing and there is no sudo. As root, run:" >&2
            echo "    apt-get update && apt-get install --no-install-recommends $*" >&2
            exit 1
        fi
        apt=(sudo "${apt[@]}")
    fi
    echo "Installing: $*"
    # One unreachable source fails the update, though the others may well have all that we need.
    "${apt[@]}" update || true
    "${apt[@]}" install --yes --no-install-recommends "$@"
}

set_up() {
    local missing
    mapfile -t missing < <(missing_packages)
    if ((${#missing[@]} == 0)); then
        return
    elif is_debian_12; then
        install_packages "${missing[@]}"
    else
        # Looking for things on an unknown system can be wrong, so the build has the last word.
        echo "These seem to be missing (by their Debian names): ${missing[*]}" >&2
        echo "If the build fails, install this system's packages for them." >&2
    fi
}

# build PRESET TARGET...
build() (
    cd "$root" || exit
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" --target "${@:2}"
)

# run_tests PRESET [CTEST OPTION...]
run_tests() (
    cd "$root" || exit
    ctest --preset "$1" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "${@:2}"
)
