# add_layer(<name> FOLDERS <folder>... [USES <target>...] [LIBRARIES <target>...])
#
# A static library of all sources in the folders, programs' main.cpp aside. Its include path holds
# links to its own folders only, so an include that runs upward does not compile. What it USES is
# handed on to its users; its third-party LIBRARIES are not.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES;LIBRARIES")
  set(include_dir ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_dir})
  add_library(${name} STATIC)
  foreach(folder IN LISTS layer_FOLDERS)
    cmake_path(GET folder FILENAME leaf)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${include_dir}/${leaf} SYMBOLIC)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${name} PRIVATE ${sources})
  endforeach()
  target_include_directories(${name} PUBLIC ${include_dir})
  target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_LIBRARIES})
endfunction()

# copy_assets(<target> <file>...): assets that need no baking, put beside the baked ones.
function(copy_assets target)
  foreach(file IN LISTS ARGN)
    set(copy ${CMAKE_BINARY_DIR}/assets/${file})
    add_custom_command(OUTPUT ${copy} DEPENDS assets/${file} COMMENT "Copying ${file}"
      COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${file} ${copy})
    list(APPEND copies ${copy})
  endforeach()
  add_custom_target(${target} DEPENDS ${copies})
endfunction()
