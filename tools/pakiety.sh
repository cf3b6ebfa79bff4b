# Installs the Debian packages the build, the tests and the application need, skipping those already
# installed (apt-get update first). Sourced by test.sh and run.sh.
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev qt6-base-dev qt6-translations-l10n libpugixml-dev libgl-dev fonts-dejavu-core poppler-utils
  python3 python3-dbfread python3-dbf locales
  clang libclang-rt-14-dev llvm
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
