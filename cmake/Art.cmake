# Bakes assets/art into atlas pages (target `art`) and the code that names their pictures (library
# `sprites`). The bakery leaves an unchanged output untouched, so an edit costs only what it changes.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(BakeryLibraries REQUIRED IMPORTED_TARGET librsvg-2.0 libxml-2.0 libpng)

file(GLOB bakerySources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bakery/*.cpp)
add_executable(bakery ${bakerySources})
target_include_directories(bakery PRIVATE ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(bakery PRIVATE PkgConfig::BakeryLibraries fmt::fmt)
# A build step: always optimised, never instrumented.
target_compile_options(bakery PRIVATE -O2 -fno-sanitize=all)
target_link_options(bakery PRIVATE -fno-sanitize=all)

set(artFolder ${PROJECT_SOURCE_DIR}/assets/art)
set(bakedFolder ${CMAKE_BINARY_DIR}/baked)
set(spritesFolder ${CMAKE_BINARY_DIR}/generated/sprites)
file(MAKE_DIRECTORY ${bakedFolder} ${spritesFolder})

file(GLOB sharedArt CONFIGURE_DEPENDS ${artFolder}/shared/*.svg)
file(GLOB sheets CONFIGURE_DEPENDS ${artFolder}/*/*.svg)
list(FILTER sheets EXCLUDE REGEX "/shared/[^/]*$")

# The sheets of these folders are drawn all mixed up, which takes few calls only if they share one
# page. Any other sheet is an atlas by itself, so that a screen loads no more than it shows.
set(onePageFolders well ui)

# One step renders each sheet.
foreach(sheet IN LISTS sheets)
  cmake_path(GET sheet STEM name)
  cmake_path(GET sheet PARENT_PATH folder)
  cmake_path(GET folder FILENAME folder)
  set(atlas ${folder}/${name})
  if(folder IN_LIST onePageFolders)
    set(atlas ${folder})
  endif()
  if(${spritesFolder}/${name}.h IN_LIST spriteHeaders)
    message(FATAL_ERROR "${sheet}: another folder has a sheet of this name")
  endif()
  add_custom_command(
    OUTPUT ${bakedFolder}/${name}.pictures
    BYPRODUCTS ${CMAKE_BINARY_DIR}/sheets/${name}.png
    COMMAND bakery render ${sheet} ${bakedFolder}/${name}.pictures
            ${CMAKE_BINARY_DIR}/sheets/${name}.png ${sharedArt}
    DEPENDS bakery ${sheet} ${sharedArt}
    COMMENT "Rendering ${folder}/${name}.svg"
    VERBATIM)
  list(APPEND atlases ${atlas})
  list(APPEND picturesOf_${atlas} ${bakedFolder}/${name}.pictures)
  list(APPEND spriteHeaders ${spritesFolder}/${name}.h)
endforeach()

# One step packs each atlas.
list(REMOVE_DUPLICATES atlases)
foreach(atlas IN LISTS atlases)
  set(pageSize 2048)
  if(atlas IN_LIST onePageFolders)
    set(pageSize 4096)
  endif()
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/assets/art/${atlas}/0.png
    BYPRODUCTS ${spritesFolder}/${atlas}.cpp
    COMMAND bakery pack ${atlas} ${pageSize} ${CMAKE_BINARY_DIR}/assets
            ${spritesFolder}/${atlas}.cpp ${picturesOf_${atlas}}
    DEPENDS bakery ${picturesOf_${atlas}}
    COMMENT "Packing the atlas ${atlas}"
    VERBATIM)
  list(APPEND firstPages ${CMAKE_BINARY_DIR}/assets/art/${atlas}/0.png)
  list(APPEND atlasSources ${spritesFolder}/${atlas}.cpp)
endforeach()

add_custom_command(
  OUTPUT ${bakedFolder}/declared
  BYPRODUCTS ${spriteHeaders}
  COMMAND bakery declare ${spritesFolder} ${sheets}
  COMMAND ${CMAKE_COMMAND} -E touch ${bakedFolder}/declared
  DEPENDS bakery ${sheets}
  COMMENT "Declaring the sprites"
  VERBATIM)

set(iconSheet ${PROJECT_SOURCE_DIR}/assets/desktop/icon.svg)
set(icon ${CMAKE_BINARY_DIR}/assets/icon.png)
add_custom_command(
  OUTPUT ${icon}
  COMMAND bakery icon ${iconSheet} ${icon} ${sharedArt}
  DEPENDS bakery ${iconSheet} ${sharedArt}
  COMMENT "Rendering the icon"
  VERBATIM)

add_custom_target(art ALL DEPENDS ${bakedFolder}/declared ${firstPages} ${icon})

add_library(sprites STATIC ${atlasSources} ${PROJECT_SOURCE_DIR}/src/platform/sprite.h)
set_target_properties(sprites PROPERTIES LINKER_LANGUAGE CXX)
target_include_directories(sprites PUBLIC ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(sprites PUBLIC platform)
add_dependencies(sprites art)
