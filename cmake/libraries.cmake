# Third-party libraries. Only the engine links them; fmt alone is visible to game code.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Freetype REQUIRED)
find_package(Bullet REQUIRED)
find_package(OpenAL REQUIRED)
find_package(CURL REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(GRAPHICS REQUIRED sdl2 SDL2_image glesv2)
pkg_check_modules(HTTP_SERVER REQUIRED cpp-httplib)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

add_library(third_party INTERFACE)
target_include_directories(third_party SYSTEM INTERFACE ${GRAPHICS_INCLUDE_DIRS} ${BULLET_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_link_libraries(third_party INTERFACE ${GRAPHICS_LIBRARIES} Freetype::Freetype ${BULLET_LIBRARIES} Recast Detour
                      DetourCrowd OpenAL::OpenAL CURL::libcurl nlohmann_json::nlohmann_json Threads::Threads)
