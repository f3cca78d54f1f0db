#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the project needs.
# Idempotent: when everything is present it prints nothing and exits at once.
set -euo pipefail

packages=(
  # toolchain and test tools
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev python3
  # platform, text, pictures, sound
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core
  # services
  nlohmann-json3-dev libcurl4-openssl-dev libicu-dev libsecret-1-dev
  # every socket, client and server (Asio and Beast); session-token digests
  libboost1.81-dev libssl-dev
  # reference server
  libsqlite3-dev libargon2-dev
  # the HTTP test servers of the platform's HTTP client tests (TLS among them)
  libcpp-httplib-dev
  # the scenario runner opens the e-mailed activation links
  curl
  # the picture tests' own PNG writer
  zlib1g-dev
)

# msgpack-cxx is header-only, but Debian's libmsgpack-cxx-dev depends on libboost-dev (Boost 1.74),
# which conflicts with the Boost 1.81 every socket is built on. Its headers are unpacked from the
# Debian package itself into this folder instead; the build looks here after /usr/include.
msgpack_root=/opt/ludara/msgpack-cxx

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
need_msgpack=0
[ -f /usr/include/msgpack.hpp ] || [ -f "$msgpack_root/usr/include/msgpack.hpp" ] || need_msgpack=1
[ ${#missing[@]} -eq 0 ] && [ $need_msgpack -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
if [ ${#missing[@]} -ne 0 ]; then
  echo "setup: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ $need_msgpack -eq 1 ]; then
  echo "setup: unpacking libmsgpack-cxx-dev into $msgpack_root"
  download="$(mktemp -d)"
  (cd "$download" && apt-get download -qq libmsgpack-cxx-dev 2>/dev/null)
  "${sudo_cmd[@]}" mkdir -p "$msgpack_root"
  "${sudo_cmd[@]}" dpkg-deb -x "$download"/libmsgpack-cxx-dev_*.deb "$msgpack_root"
  rm -rf "$download"
fi
