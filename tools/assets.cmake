# Build-time asset steps of the loader: the manifest of every asset path and,
# where the Tiled editor is installed, a check that each level opens in it.
#
# Generators that write into LOPKIN_GEN_DIR should run first:
#   add_dependencies(lopkin_manifest <their target>)
add_custom_target(lopkin_manifest ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/assets -DGEN_DIR=${LOPKIN_GEN_DIR}
          -P ${CMAKE_SOURCE_DIR}/tools/manifest.cmake
  BYPRODUCTS ${LOPKIN_GEN_DIR}/manifest.txt
  COMMENT "Asset manifest"
  VERBATIM)
add_dependencies(lopkin lopkin_manifest)
# The tests are defined later in the top-level file.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL add_dependencies lopkin_tests lopkin_manifest)

find_program(LOPKIN_TILED tiled)
find_program(LOPKIN_XVFB_RUN xvfb-run)
if(LOPKIN_TILED AND LOPKIN_XVFB_RUN)
  add_test(NAME levels_open_in_tiled
    COMMAND ${CMAKE_COMMAND} -DTILED=${LOPKIN_TILED} -DXVFB_RUN=${LOPKIN_XVFB_RUN}
            -DLEVELS=${CMAKE_SOURCE_DIR}/assets/levels -DOUT=${CMAKE_BINARY_DIR}/tiled-check
            -P ${CMAKE_SOURCE_DIR}/tools/check-levels.cmake)
endif()
