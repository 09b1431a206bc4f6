#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2 and its image, font and sound companions,
# FreeType, zlib, libpng, SQLite) for WebAssembly from Debian's source packages, into a sysroot
# kept in a cache outside the clone. The sysroot is keyed by the source versions, the compiler and
# this recipe, so a later run on the same machine reuses it.
#   build_deps.sh APT_STATE_DIR   prints the sysroot's path on its last line
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
state="$1"
jobs="${JOBS:-2}"
cache="${TESSAPLOT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tessaplot-web}"
mkdir -p "$cache"
# Debian ships emscripten with its system libraries prebuilt in a frozen cache, used as it is.

"$here/fetch_sources.sh" "$state" "$cache/versions.d" >&2
key=$( { cat "$cache/versions.d/versions"; emcc --version | sed -n 1p; cat "$0"; } | sha256sum | cut -c1-16)
sysroot="$cache/sysroot-$key"
if [ -f "$sysroot/.complete" ]; then
  echo "$sysroot"
  exit 0
fi

work="$cache/work-$key"
rm -rf "$work" "$sysroot"
mkdir -p "$work" "$sysroot"
apt_opts=(
  -o "Dir::Etc::SourceList=$state/sources.list" -o "Dir::Etc::SourceParts=$state/no-parts"
  -o "Dir::State=$state" -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state/cache"
  -o "Dir::State::status=/var/lib/dpkg/status"
)

# Unpacks one source package into $work/<package>, taking the newest version the mirror serves.
fetch() {
  local pkg="$1" version
  for version in $(apt-cache "${apt_opts[@]}" showsrc "$pkg" | awk '/^Version:/ {print $2}' | sort -rV -u); do
    if (cd "$work" && apt-get "${apt_opts[@]}" -q source "$pkg=$version" >/dev/null 2>&1); then
      local dir
      dir=$(find "$work" -maxdepth 1 -type d -name "$pkg-*" | head -1)
      mv "$dir" "$work/$pkg"
      echo "source $pkg $version" >&2
      return 0
    fi
  done
  echo "cannot fetch the source package $pkg" >&2
  return 1
}

cmake_build() {
  local src="$1"; shift
  emcmake cmake -S "$src" -B "$src/build-wasm" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$sysroot" -DCMAKE_PREFIX_PATH="$sysroot" \
    -DCMAKE_FIND_ROOT_PATH="$sysroot" -DBUILD_SHARED_LIBS=OFF "$@" >&2
  cmake --build "$src/build-wasm" -j"$jobs" >&2
  cmake --install "$src/build-wasm" >&2
}

flags="-O2"

# zlib: a handful of C files.
fetch zlib
( cd "$work/zlib"
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
           inftrees trees uncompr zutil; do emcc $flags -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$f.c" -o "$f.o"; done
  emar rcs libz.a ./*.o
  mkdir -p "$sysroot/lib" "$sysroot/include"
  cp libz.a "$sysroot/lib/"; cp zlib.h zconf.h "$sysroot/include/" )

# SQLite: the single-file amalgamation is generated on the host, then compiled for the browser.
fetch sqlite3
( cd "$work/sqlite3"
  ./configure --disable-tcl >/dev/null 2>&1 || ./configure >/dev/null
  make sqlite3.c >/dev/null
  emcc $flags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -c sqlite3.c -o sqlite3.o
  emar rcs libsqlite3.a sqlite3.o
  cp libsqlite3.a "$sysroot/lib/"; cp sqlite3.h sqlite3ext.h "$sysroot/include/" )

fetch libpng1.6
cmake_build "$work/libpng1.6" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DZLIB_LIBRARY="$sysroot/lib/libz.a" -DZLIB_INCLUDE_DIR="$sysroot/include"

fetch freetype
# FreeType reads compressed fonts through our zlib (left out, it would compile a copy of its own).
cmake_build "$work/freetype" -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$sysroot/lib/libz.a" \
  -DZLIB_INCLUDE_DIR="$sysroot/include" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

fetch libsdl2
cmake_build "$work/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF

fetch libsdl2-image
cmake_build "$work/libsdl2-image" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
  -DZLIB_LIBRARY="$sysroot/lib/libz.a" -DZLIB_INCLUDE_DIR="$sysroot/include"

fetch libsdl2-ttf
cmake_build "$work/libsdl2-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF

fetch libsdl2-mixer
cmake_build "$work/libsdl2-mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
  -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON

rm -rf "$work"
touch "$sysroot/.complete"
# Sysroots of other versions or recipes, and work left by interrupted builds, are not used again.
find "$cache" -maxdepth 1 \( -name 'sysroot-*' -o -name 'work-*' \) ! -path "$sysroot" -exec rm -rf {} +
echo "$sysroot"
