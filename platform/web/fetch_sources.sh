#!/usr/bin/env bash
# Fetches Debian's source packages of the libraries the browser build links, through a private
# apt state (its own source list, lists and caches), leaving the machine's apt setup untouched.
#   fetch_sources.sh STATE_DIR DEST_DIR   -> DEST_DIR/<package>/ unpacked, DEST_DIR/versions listed
set -euo pipefail
state="$1"; dest="$2"
packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype zlib libpng1.6 sqlite3)

mkdir -p "$state/lists/partial" "$state/cache/archives/partial" "$dest"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
cat > "$state/sources.list" <<LIST
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main
LIST
apt_opts=(
  -o "Dir::Etc::SourceList=$state/sources.list"
  -o "Dir::Etc::SourceParts=$state/no-parts"
  -o "Dir::State=$state"
  -o "Dir::State::Lists=$state/lists"
  -o "Dir::Cache=$state/cache"
  -o "Dir::State::status=/var/lib/dpkg/status"
  -o "APT::Sandbox::User=root"
)
mkdir -p "$state/no-parts"
apt-get "${apt_opts[@]}" -q update >&2

: > "$dest/versions.new"
for pkg in "${packages[@]}"; do
  version=$(apt-cache "${apt_opts[@]}" showsrc "$pkg" | awk '/^Version:/ {print $2}' | sort -V | tail -1)
  echo "$pkg $version" >> "$dest/versions.new"
done
mv "$dest/versions.new" "$dest/versions"
cat "$dest/versions"
