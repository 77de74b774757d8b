# An installed copy of the game runs from a folder of its own with nothing
# but its prefix: it finds its data beside itself, wherever the prefix is
# moved, never in the source or build tree; without its data it fails and
# says where it looked.
#   cmake -DBUILD_DIR=<build> -DWORK=<scratch> -DBINDIR=bin -DDATADIR=share/lopkin -P check-install.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK}/prefix
  RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE err)
if(failed)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
foreach(f ${BINDIR}/lopkin ${DATADIR}/manifest.txt ${DATADIR}/atlas/atlas.json ${DATADIR}/sounds/jump.wav
          ${DATADIR}/scenes/MainScreen.json ${DATADIR}/fonts/OFL.txt
          share/applications/lopkin.desktop share/icons/hicolor/scalable/apps/lopkin.svg)
  if(NOT EXISTS ${WORK}/prefix/${f})
    message(FATAL_ERROR "the install lacks ${f}")
  endif()
endforeach()
file(READ ${WORK}/prefix/${DATADIR}/manifest.txt manifest)
if(manifest MATCHES "\\.svg\n" OR NOT manifest MATCHES "levels/stage1/1-1.tmj")
  message(FATAL_ERROR "the installed manifest does not list what was installed")
endif()

# Moved after the install: nothing of the first prefix is built in.
file(RENAME ${WORK}/prefix ${WORK}/moved)
set(game ${WORK}/moved/${BINDIR}/lopkin)

function(play scene seconds)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LOPKIN_ASSETS
                          ${game} --headless --data-dir ${WORK}/data --scene ${scene} --seconds ${seconds}
                          --dump ${WORK}/dump.json --screenshot ${WORK}/shot.png
    WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(code ${code} PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# The title draws its text (fonts) and plays its click (sounds); the level
# is read through the manifest.
foreach(scene MainScreen 1-1)
  play(${scene} 2)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the installed game did not run ${scene} (exit ${code}):\n${err}")
  endif()
  if(err MATCHES "not found|no such|cannot")
    message(FATAL_ERROR "the installed game missed some of its data in ${scene}:\n${err}")
  endif()
  file(READ ${WORK}/dump.json dump)
  if(NOT dump MATCHES "\"scene\": \"${scene}\"" OR NOT EXISTS ${WORK}/shot.png)
    message(FATAL_ERROR "the installed game's run of ${scene} is not what it should be")
  endif()
endforeach()

# Without its data it does not reach for another copy.
file(RENAME ${WORK}/moved/${DATADIR} ${WORK}/moved/hidden)
play(MainScreen 1)
if(code EQUAL 0 OR NOT err MATCHES "moved/${BINDIR}/[^ ]*${DATADIR}")
  message(FATAL_ERROR "without its data the installed game should fail and say where it looked (exit ${code}):\n${err}")
endif()
file(REMOVE_RECURSE ${WORK})
message(STATUS "the installed game runs from its prefix, wherever it is")
