# The installed game finds its assets relative to the program, so it runs from any prefix.

install(TARGETS drizzlewick DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION share/drizzlewick)
install(FILES ${CMAKE_BINARY_DIR}/assets/icon.png
  DESTINATION share/icons/hicolor/256x256/apps RENAME drizzlewick.png)

# The desktop entry names the program in full, and the prefix may be chosen as late as this.
install(CODE "
  get_filename_component(bindir \"\${CMAKE_INSTALL_PREFIX}/bin\" ABSOLUTE)
  configure_file(\"${PROJECT_SOURCE_DIR}/assets/desktop/drizzlewick.desktop.in\"
    \"${CMAKE_BINARY_DIR}/drizzlewick.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/drizzlewick.desktop DESTINATION share/applications)
