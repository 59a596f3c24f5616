# What ./run and ./check share: packages, catalogue fonts and the build. Sourced from the project's root.

# Unpacked under build/fonts, never installed: an installed font would not be an online font.
catalogue_packages=(
    fonts-lato fonts-open-sans fonts-ebgaramond fonts-cabin fonts-comfortaa fonts-quicksand fonts-lobster
    fonts-dancingscript fonts-firacode fonts-arphic-gkai00mp fonts-arphic-gbsn00lp fonts-smiley-sans
    fonts-vollkorn fonts-league-spartan fonts-kaushanscript fonts-yanone-kaffeesatz fonts-dustin
)

say() { echo "==> $*"; }
die() { echo "${0##*/}: $*" >&2; exit 1; }
has_apt() { command -v apt-get >/dev/null && command -v dpkg-query >/dev/null; }
as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

# A package counts as present once it is configured, even while its triggers wait for another run of dpkg.
is_present() {
    case "$(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null)" in
    installed | triggers-pending | triggers-awaited) return 0 ;;
    *) return 1 ;;
    esac
}

# Runs apt-get as root. While another package manager holds its lock, waits for it rather than fail.
apt_get() {
    local output waiting=
    until output=$(as_root env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>&1); do
        if [[ $output != *"Could not get lock"* ]]; then
            echo "$output" >&2
            return 1
        fi
        [ -n "$waiting" ] || say "Waiting for another package manager to finish"
        waiting=1
        sleep 5
    done
    [ -z "$output" ] || echo "$output"
}

install_packages() {
    local package missing=()
    for package in $(grep -v '^#' packages.txt); do
        is_present "$package" || missing+=("$package")
    done
    [ ${#missing[@]} = 0 ] && return
    if ! has_apt; then
        say "This is not Debian; the build needs the equivalents of: ${missing[*]}"
        return
    fi
    say "Installing ${missing[*]}"
    apt_get update -qq && apt_get install -qq -y --no-install-recommends "${missing[@]}" ||
        die "could not install: ${missing[*]}"
}

# unpack_fonts FOLDER PACKAGE...: the font files of Debian packages, unpacked into FOLDER but never installed.
unpack_fonts() {
    local folder=$1 package work=$1.partial
    shift
    rm -rf "$work" && mkdir -p "$work/fonts"
    download_packages "$work" "$@" 2>/dev/null || { apt_get update -qq && download_packages "$work" "$@"; } ||
        die "could not download: $*"
    for package in "$work"/*.deb; do dpkg -x "$package" "$work/unpacked"; done
    find "$work/unpacked" -type f \( -name '*.ttf' -o -name '*.otf' \) -exec mv -t "$work/fonts" {} +
    mv "$work/fonts" "$folder" && rm -rf "$work"
}

download_packages() {
    local folder=$1
    shift
    (cd "$folder" && apt-get download -qq "$@")
}

unpack_catalogue() {
    if [ ! -d build/fonts ]; then
        has_apt || die "put some .ttf or .otf files into build/fonts, or use --fonts DIR"
        say "Unpacking the catalogue's fonts into build/fonts"
        unpack_fonts build/fonts "${catalogue_packages[@]}"
    fi
    cp -u standin/fontservice/catalogue.json build/fonts/
}

# Fonts of other scripts, and one with only a symbol map, for the font service's tests.
unpack_test_fonts() {
    [ -d build/other-fonts ] || ! has_apt || {
        say "Unpacking fonts of other scripts into build/other-fonts"
        unpack_fonts build/other-fonts fonts-noto-core fonts-aenigma
    }
    # Fonts of symbols and of bitmaps only.
    [ -f build/other-fonts/webdings.ttf ] || ! has_apt || {
        say "Unpacking Wine's fonts into build/other-fonts"
        unpack_fonts build/wine-fonts fonts-wine && mv build/wine-fonts/* build/other-fonts/ && rmdir build/wine-fonts
    }
}

# build FOLDER TARGET [CMAKE-OPTION...]
build() {
    local folder=$1 target=$2
    shift 2
    say "Building in $folder/"
    [ -f "$folder/build.ninja" ] || cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@" >/dev/null ||
        die "could not configure the build"
    local fonts
    for fonts in fonts other-fonts; do
        [ "$folder" = build ] || [ -L "$folder/$fonts" ] || ln -s ../$fonts "$folder/$fonts"
    done
    cmake --build "$folder" --target "$target" || die "the build failed"
}
