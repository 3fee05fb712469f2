# Installs the Debian packages named in the arguments that are not installed
# yet; does nothing (quickly) when all are there. Sourced by play and test.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "Missing packages: ${missing[*]} (install them with your system's package manager)" >&2
        return 1
    fi
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}" >&2
    # A fresh machine has empty package lists.
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The everyday preset configures the tests too, so GoogleTest is part of the build.
BUILD_PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev fonts-ipafont-gothic qt6-svg-dev libgtest-dev)
TEST_PACKAGES=(libbenchmark-dev xvfb xauth desktop-file-utils appstream dpkg-dev file)
