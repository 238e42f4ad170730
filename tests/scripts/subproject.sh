#!/usr/bin/env bash
# The game's build used from another project: a small outer project adds this source tree with
# add_subdirectory, builds a program against the `game` library, and runs it.
#
#   bash subproject.sh <game executable> <asset root>   (run from the build folder)
#
# The outer build copies the build type, sanitizer switch, generator and compiler launcher of the
# build folder it runs from, with tests and benchmarks off. The game's own objects go to a folder
# beside the build folder (<build>-subproject), at the same depth below the source tree: the
# compile commands then match the main build's, so a compiler cache serves them instead of
# compiling the engine and the game again.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build_dir=$PWD
outer=$build_dir/subproject-check
inner=$build_dir-subproject

cache_value() {
    [[ -f "$build_dir/CMakeCache.txt" ]] || return 0
    sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt" | head -n 1
}
build_type=$(cache_value CMAKE_BUILD_TYPE)
sanitize=$(cache_value BVP_SANITIZE)
launcher=$(cache_value CMAKE_CXX_COMPILER_LAUNCHER)
generator=$(cache_value CMAKE_GENERATOR)

rm -rf "$outer"
mkdir -p "$outer/src"
cat >"$outer/src/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(SubprojectCheck LANGUAGES C CXX)
add_subdirectory("$source_dir" "$inner")
add_executable(subproject_check main.cpp)
target_link_libraries(subproject_check PRIVATE game)
EOF
cat >"$outer/src/main.cpp" <<'EOF'
#include <Paths.h>

#include <cstdio>

int main() {
    std::string path = Paths::preloadPath("images/menuBG.png");
    std::printf("%s\n", path.c_str());
    return path.empty() ? 1 : 0;
}
EOF

args=(-S "$outer/src" -B "$outer/build" -DBVP_BUILD_TESTS=OFF -DBVP_BUILD_BENCH=OFF
      -DCMAKE_BUILD_TYPE="${build_type:-Release}" -DBVP_SANITIZE="${sanitize:-OFF}")
[[ -n "$generator" ]] && args+=(-G "$generator")
[[ -n "$launcher" ]] && args+=(-DCMAKE_C_COMPILER_LAUNCHER="$launcher"
                               -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher")

if ! cmake "${args[@]}" >"$outer/configure.log" 2>&1; then
    cat "$outer/configure.log"
    echo "FAIL: the project does not configure as a subdirectory" >&2
    exit 1
fi
if ! cmake --build "$outer/build" --target subproject_check -j"${BVP_JOBS:-6}" \
    >"$outer/build.log" 2>&1; then
    tail -n 40 "$outer/build.log"
    echo "FAIL: a program does not build against the game library" >&2
    exit 1
fi
if ! "$outer/build/subproject_check"; then
    echo "FAIL: the program built against the game library does not run" >&2
    exit 1
fi
echo "ok: configured, built and ran a program against the game library as a subproject"
