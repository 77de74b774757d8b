# Writes manifest.txt: every asset path, relative to its root, one a line.
# The game finds levels by scene name through it instead of listing folders,
# which an app package cannot do.
#   cmake -DSOURCE_DIR=<assets> -DGEN_DIR=<generated> -P manifest.cmake
set(paths)
foreach(root ${SOURCE_DIR} ${GEN_DIR})
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
  foreach(f ${files})
    # Editor state and hidden files are not assets.
    if(f MATCHES "(^|/)\\." OR f MATCHES "\\.tiled-session$" OR f STREQUAL "manifest.txt" OR f MATCHES "\\.tmp$")
      continue()
    endif()
    list(APPEND paths ${f})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES paths)
list(SORT paths)
list(JOIN paths "\n" text)
file(WRITE ${GEN_DIR}/manifest.txt.tmp "${text}\n")
file(COPY_FILE ${GEN_DIR}/manifest.txt.tmp ${GEN_DIR}/manifest.txt ONLY_IF_DIFFERENT)
file(REMOVE ${GEN_DIR}/manifest.txt.tmp)
