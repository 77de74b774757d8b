# Opens every level in the Tiled editor (without a screen) and saves it
# again: a level that Tiled cannot read fails here.
file(GLOB_RECURSE maps ${LEVELS}/*.tmj)
file(MAKE_DIRECTORY ${OUT})
foreach(map ${maps})
  get_filename_component(stem ${map} NAME_WE)
  execute_process(
    COMMAND ${XVFB_RUN} -a ${TILED} --export-map json ${map} ${OUT}/${stem}.json
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT}/${stem}.json)
    message(FATAL_ERROR "Tiled cannot open ${map}:\n${out}${err}")
  endif()
  message(STATUS "opens in Tiled: ${map}")
endforeach()
