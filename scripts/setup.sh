# Shared by ./play and ./check, which set $root before they source it.

# Prints the packages that scripts/packages.txt lists under [$1].
packages_of() {
  awk -v wanted="[$1]" '/^\[/ { listed = ($0 == wanted); next } listed && /^[^#]/' "$root/scripts/packages.txt"
}

# Installs whatever is missing from the named lists.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the equivalents of scripts/packages.txt if the build fails." >&2
    return
  fi
  local wanted installed missing sudo=()
  wanted=$(for list in "$@"; do packages_of "$list"; done | sort -u)
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u)
  mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
  ((${#missing[@]})) || return 0

  echo "Installing the missing packages: ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Configures preset $1 in folder $2, or brings its configuration up to date with the CMake files.
configure() {
  local preset=$1 folder=$2
  if [ -f "$folder/build.ninja" ]; then
    ninja -C "$folder" build.ninja >/dev/null
  else
    cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
  fi
}

# Builds preset $1 in folder $2; any further arguments name targets.
build() {
  configure "$1" "$2"
  ninja -C "$2" "${@:3}"
}
