# The browser build: the same game compiled to WebAssembly, on the libraries that
# platform/web/build_deps.sh builds into a sysroot (TESSAPLOT_WEB_SYSROOT). No threads: HTTP runs
# through the browser's fetch, and the game's background work on the main loop.

set(TESSAPLOT_WEB_SYSROOT "" CACHE PATH "the sysroot of the libraries built for WebAssembly")
set(TESSAPLOT_WEB_STAGE "" CACHE PATH "the folder of the files preloaded into the page (assets, fonts)")
list(APPEND CMAKE_FIND_ROOT_PATH "${TESSAPLOT_WEB_SYSROOT}")
list(APPEND CMAKE_PREFIX_PATH "${TESSAPLOT_WEB_SYSROOT}")

# Ours, not the SDL2 config in emscripten's own sysroot, which asks for its downloaded port.
foreach(package SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${package} REQUIRED CONFIG PATHS "${TESSAPLOT_WEB_SYSROOT}/lib/cmake" NO_DEFAULT_PATH)
endforeach()
find_package(SQLite3 REQUIRED)
# Header-only; scripts/web puts the Debian package's headers in the stage.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${TESSAPLOT_WEB_STAGE}/include")

# Routines hand over from one coroutine to the next by tail calls, which browsers have run since
# 2023 (Chrome 112, Firefox 121, Safari 18.2).
add_compile_options(-fexceptions -mtail-call)
# The page's JavaScript inside EM_ASM names its arguments $0, $1, …
add_compile_options(-Wno-dollar-in-identifier-extension)
# The browser's library has coroutines only under std::experimental (platform/web/compat), which
# its compiler calls deprecated on every routine.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)

function(tessaplot_web_sources out)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# Our small engine. The desktop's HTTP client and video decoder have browser counterparts.
tessaplot_web_sources(PLATFORM_SOURCES platform platform/house_ads platform/web)
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX "/platform/(http|video|video_decoder|libav)\\.cpp$")
add_library(tessaplot_platform STATIC ${PLATFORM_SOURCES})
target_include_directories(tessaplot_platform PUBLIC ${CMAKE_SOURCE_DIR})
target_include_directories(tessaplot_platform SYSTEM PUBLIC ${CMAKE_SOURCE_DIR}/platform/web/compat)
target_link_libraries(tessaplot_platform PUBLIC
  SDL2::SDL2-static SDL2_image::SDL2_image-static SQLite::SQLite3 nlohmann_json::nlohmann_json)
target_compile_definitions(tessaplot_platform PRIVATE TESSAPLOT_VERSION="${PROJECT_VERSION}")

# The window's drawing, text and sound run in the browser through SDL; the virtual backend keeps
# the harness's record.
tessaplot_web_sources(BACKEND_SOURCES platform/sdl platform/headless)
add_library(tessaplot_backends STATIC ${BACKEND_SOURCES})
target_link_libraries(tessaplot_backends PUBLIC tessaplot_platform
  SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static)

tessaplot_web_sources(GAME_SOURCES puzzle play screens daily progress tutorial rewards presentation ads services design
  editor editor_screen tools/solver)
list(FILTER GAME_SOURCES EXCLUDE REGEX "/tools/solver/nonogram_check\\.cpp$")
add_library(tessaplot_game STATIC ${GAME_SOURCES})
target_link_libraries(tessaplot_game PUBLIC tessaplot_platform)

# The page's own entry point replaces the desktop's.
tessaplot_web_sources(APP_SOURCES app)
list(FILTER APP_SOURCES EXCLUDE REGEX "/app/(main|app|desktop)\\.cpp$")
add_executable(tessaplot ${APP_SOURCES})
target_link_libraries(tessaplot PRIVATE tessaplot_game tessaplot_backends)
target_link_options(tessaplot PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sMAX_WEBGL_VERSION=2
  --js-library "${CMAKE_SOURCE_DIR}/platform/web/page_library.js"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[tessaplot_sdl_helpers]"
  "-sEXPORTED_RUNTIME_METHODS=[ccall,cwrap,UTF8ToString]"
  "-sEXPORTED_FUNCTIONS=[_main,_tessaplot_snapshot,_tessaplot_command,_tessaplot_page_hidden,_tessaplot_back,_tessaplot_rotate_card,_tessaplot_safe_area,_tessaplot_wake,_tessaplot_hand_over]"
  --preload-file "${TESSAPLOT_WEB_STAGE}/files@/")
