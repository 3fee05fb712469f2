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
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Missing packages: ${missing[*]} (as root: apt-get install ${missing[*]})" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    # sudo starts apt-get with a clean environment, so the setting goes on
    # apt-get's own command line.
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
    # A fresh machine has empty package lists.
    "${apt[@]}" update -qq
    "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}

# What building and playing the game needs.
PLAY_PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev fonts-ipafont-gothic)
# The dev preset configures the tests too, so GoogleTest is part of its build.
BUILD_PACKAGES=("${PLAY_PACKAGES[@]}" libgtest-dev)
# lintian checks the .deb in the packaging tests; x11-utils reads the
# game's window class under xvfb, and its frame as openbox draws it.
TEST_PACKAGES=(libbenchmark-dev xvfb xauth x11-utils openbox desktop-file-utils appstream dpkg-dev file lintian)
