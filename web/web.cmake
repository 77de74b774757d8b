# The browser build: one folder (build-web/site) that any static web server
# can serve: index.html and page.js, the program (lopkin.js, lopkin.wasm) and
# the packed assets (lopkin.data with its loader lopkin.data.js).
#
# The generated assets (atlas pages, sounds, manifest) are made by the
# desktop build's tools, not in the browser: LOPKIN_HOST_GEN_DIR names its
# gen folder (./dev web builds it first).
set(LOPKIN_HOST_GEN_DIR "${CMAKE_SOURCE_DIR}/build/gen" CACHE PATH "gen folder of a desktop build")
set(LOPKIN_SITE_DIR ${CMAKE_BINARY_DIR}/site)
if(NOT EXISTS ${LOPKIN_HOST_GEN_DIR}/manifest.txt OR NOT EXISTS ${LOPKIN_HOST_GEN_DIR}/atlas/atlas.json)
  message(FATAL_ERROR "No generated assets in ${LOPKIN_HOST_GEN_DIR}: build the desktop assets first "
                      "(cmake --build --preset default --target lopkin_manifest sounds atlas)")
endif()

set_target_properties(lopkin PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${LOPKIN_SITE_DIR} SUFFIX ".js")
target_link_options(lopkin PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1                 # the assets arrive through lopkin.data.js
  -lidbfs.js                           # the data folder lives in IndexedDB
  "-sEXPORTED_FUNCTIONS=['_main','_lopkin_status','_lopkin_locate']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','FS']"
  # SDL's audio needs two of Emscripten's own functions (a file, as their
  # names start with '$').
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl-js-functions.json)

# The page itself.
foreach(file index.html page.js)
  add_custom_command(OUTPUT ${LOPKIN_SITE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${file} ${LOPKIN_SITE_DIR}/${file}
    DEPENDS ${CMAKE_SOURCE_DIR}/web/${file}
    VERBATIM)
  list(APPEND LOPKIN_PAGE_FILES ${LOPKIN_SITE_DIR}/${file})
endforeach()

# The packed assets: the sources without what only the tools read (SVG art,
# sound recipes), and the generated folder.
file(GLOB_RECURSE LOPKIN_WEB_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
list(FILTER LOPKIN_WEB_ASSETS EXCLUDE REGEX "\\.(svg|sfx)$")
file(GLOB_RECURSE LOPKIN_WEB_GEN CONFIGURE_DEPENDS ${LOPKIN_HOST_GEN_DIR}/*)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT ${LOPKIN_SITE_DIR}/lopkin.data ${LOPKIN_SITE_DIR}/lopkin.data.js
  COMMAND ${Python3_EXECUTABLE} ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${LOPKIN_SITE_DIR}/lopkin.data
          --preload ${CMAKE_SOURCE_DIR}/assets@/assets ${LOPKIN_HOST_GEN_DIR}@/gen
          --exclude *.svg *.sfx --no-node
          --js-output=${LOPKIN_SITE_DIR}/lopkin.data.js
  DEPENDS ${LOPKIN_WEB_ASSETS} ${LOPKIN_WEB_GEN}
  COMMENT "Packing the assets for the browser"
  VERBATIM)
add_custom_target(web_site ALL DEPENDS ${LOPKIN_PAGE_FILES} ${LOPKIN_SITE_DIR}/lopkin.data)
add_dependencies(lopkin web_site)
