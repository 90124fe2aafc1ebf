# Shared by the scripts of this folder; meant to be sourced.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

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

# build PRESET [TARGET...]: brings the packages and that preset's build folder up to date.
build() {
    local preset=$1 folder=build packages
    shift
    [[ $preset == default ]] || folder=build-$preset
    mapfile -t packages < <(grep -vE '^(#|$)' "$root/scripts/packages.txt")
    install_packages "${packages[@]}"
    (
        cd "$root"
        [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
        cmake --build --preset "$preset" ${1:+--target "$@"}
    )
}
