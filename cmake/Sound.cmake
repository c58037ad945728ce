# Renders the recipes of assets/sound into Ogg clips (target `sound`), one step for each recipe.

find_file(soundFont FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 /usr/share/soundfonts REQUIRED)
set(soundBakery ${PROJECT_SOURCE_DIR}/tools/bakery/bake-sound)

file(GLOB recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sound/*.sh)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/baked)

foreach(recipe IN LISTS recipes)
  cmake_path(GET recipe STEM name)
  set(stamp ${CMAKE_BINARY_DIR}/baked/${name}.sounds)
  file(STRINGS ${recipe} scores REGEX "^score ")
  list(TRANSFORM scores REPLACE "^score " ${PROJECT_SOURCE_DIR}/assets/sound/)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${soundBakery} ${recipe} ${soundFont} ${CMAKE_BINARY_DIR}/assets/sound
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${soundBakery} ${recipe} ${scores}
    COMMENT "Rendering the sounds of ${name}.sh"
    VERBATIM)
  list(APPEND soundStamps ${stamp})
endforeach()

add_custom_target(sound ALL DEPENDS ${soundStamps})
