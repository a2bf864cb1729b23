# The SDL2 + OpenGL 3.3 window backend: renderer, UI drawing, shaped text, audio device, input.
# Only this directory (and platform/ generally) may include SDL, GL, FreeType, HarfBuzz or FriBiDi.
pkg_check_modules(HAULIER_WINDOW_DEPS REQUIRED IMPORTED_TARGET GLOBAL sdl2 epoxy harfbuzz fribidi freetype2 libpng)

file(GLOB window_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(platform_window STATIC ${window_sources})
target_link_libraries(platform_window PUBLIC haulier_engine PRIVATE PkgConfig::HAULIER_WINDOW_DEPS haulier_warnings)
# Where the Noto fonts live on Debian (fonts-noto-core); overridable for other systems.
set(HAULIER_FONT_DIR "/usr/share/fonts/truetype/noto" CACHE PATH "Directory holding the Noto Sans fonts")
target_compile_definitions(platform_window PUBLIC HAULIER_FONT_DIR="${HAULIER_FONT_DIR}")
# The physics overlay draws the world's shapes when the physics module is part of the build.
if(TARGET engine_physics)
  target_compile_definitions(platform_window PRIVATE HAULIER_WINDOW_HAS_PHYSICS=1)
endif()
