# What scripts/play and scripts/test share. Source it from bash; it sets $root to the top of the repository.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of scripts/packages.txt that are missing.
install_packages() {
  local package wanted missing=() as_root=()
  mapfile -t wanted < <(grep -Ev '^(#|$)' "$root/scripts/packages.txt")

  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    # Package names differ from system to system, so let CMake say which of them it cannot find.
    echo "This is not a Debian system. Install the equivalents of any of these that are missing: ${wanted[*]}" >&2
    return
  fi

  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]: builds one target, or all of them, in build/PRESET.
build() (
  cd "$root"
  [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
  cmake --build --preset "$1" --target "${2:-all}"
)
