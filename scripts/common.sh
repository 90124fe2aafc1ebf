# Shared by the scripts of this folder; meant to be sourced.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The leak checker guesses where a plug-in's thread-local data lies, and crashes when it is wrong.
export ASAN_OPTIONS=intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}

# install_packages PACKAGE...: installs those that are missing.
install_packages() {
    local installed missing=() package sudo=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# configure PRESET: installs the packages and makes that preset's build folder.
configure() {
    local folder=build packages
    [[ $1 == default ]] || folder=build-$1
    mapfile -t packages < <(grep -vE '^(#|$)' "$root/scripts/packages.txt")
    install_packages "${packages[@]}"
    [[ -f $root/$folder/build.ninja ]] || cmake -S "$root" --preset "$1"
}

# build PRESET [TARGET]: brings that preset's build folder up to date.
build() {
    configure "$1"
    (cd "$root" && cmake --build --preset "$1" ${2:+--target "$2"})
}
