# The engine's rooms stand in one order, each built on those before it and never reaching up:
#   core <- inspect <- raster <- text <- events <- display <- time <- device <- sound <- render
#        <- art <- engine/ itself (Engine, FrameLoop) <- recording <- driver
# core: geometry and plain values; inspect: the values and fields a game shows to scripts and
# probes; raster: pixels, blits, filters and the pictures' rasters; text: laying out and drawing
# text; events: dispatch; display: the display tree, which draws itself through raster and text;
# time: the clock, timers and tweens of display objects; device: settings, the store, class lookup
# by name; sound; render: the renderer that walks the display tree; art: the library that builds
# display objects from the art; the engine object; recording: live input written down as a
# script, and the digest of a frame that a replay is held to; the script driver above them all.
# A file includes its own room and the rooms before it. engine/Context.h may be included from
# every room: it is the handle through which objects reach the engine's services, and only names
# them. Every reach up the order fails this test.
set(ROOMS core inspect raster text events display time device sound render art . recording driver)

set(FOUND "")
file(GLOB_RECURSE files ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp)
foreach(f ${files})
  file(RELATIVE_PATH rel ${SOURCE_DIR}/engine ${f})
  get_filename_component(room ${rel} DIRECTORY)
  if(room STREQUAL "")
    set(room .)
  endif()
  list(FIND ROOMS ${room} rank)
  if(rank EQUAL -1)
    list(APPEND FOUND "engine/${rel}: its room engine/${room} has no place in the order; add it to ROOMS")
    continue()
  endif()
  file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"engine/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[^\"]*\"engine/([^\"]+)\".*$" "\\1" target "${line}")
    get_filename_component(targetRoom ${target} DIRECTORY)
    if(targetRoom STREQUAL "")
      set(targetRoom .)
    endif()
    if(target STREQUAL "Context.h")
      continue()
    endif()
    list(FIND ROOMS ${targetRoom} targetRank)
    if(targetRank GREATER rank)
      list(APPEND FOUND "engine/${rel} -> engine/${target}")
    endif()
  endforeach()
endforeach()
if(FOUND)
  list(JOIN FOUND "\n  " listed)
  message(FATAL_ERROR "these includes reach up the engine's rooms (${ROOMS}); "
                      "move the shared part down, or let the lower room declare what it needs:\n  ${listed}")
endif()
