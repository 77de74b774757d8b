# cmake --install: the game, its data (the source assets it reads at run
# time, the generated sounds and atlas, and a manifest of what is there) in
# one folder under share/, and the desktop entry and icon for Linux.
#   cmake --install build --prefix ~/.local
install(TARGETS lopkin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The SVGs are in the atlas and the sound recipes in the WAVs.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${LOPKIN_INSTALL_DATADIR}
  PATTERN "*.svg" EXCLUDE
  PATTERN "*.sfx" EXCLUDE
  PATTERN "*.tiled-session" EXCLUDE
  PATTERN ".*" EXCLUDE)
install(DIRECTORY ${LOPKIN_GEN_DIR}/ DESTINATION ${LOPKIN_INSTALL_DATADIR}
  PATTERN "manifest.txt" EXCLUDE
  PATTERN "*.tmp" EXCLUDE)
# The manifest lists what was installed, not what the source tree holds.
install(CODE "
  set(data \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${LOPKIN_INSTALL_DATADIR}\")
  execute_process(COMMAND \"${CMAKE_COMMAND}\" -DSOURCE_DIR=\${data} -DGEN_DIR=\${data}
                          -P \"${CMAKE_SOURCE_DIR}/tools/manifest.cmake\" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR \"cannot write the asset manifest in \${data}\")
  endif()
  message(STATUS \"Manifest: \${data}/manifest.txt\")")

install(FILES ${CMAKE_SOURCE_DIR}/dist/linux/lopkin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/linux/lopkin.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The installed copy runs from another folder with nothing but its prefix.
add_test(NAME InstalledGame.RunsFromItsPrefix
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DWORK=${CMAKE_BINARY_DIR}/install-check
          -DBINDIR=${CMAKE_INSTALL_BINDIR} -DDATADIR=${LOPKIN_INSTALL_DATADIR}
          -P ${CMAKE_SOURCE_DIR}/tests/install/check-install.cmake)
