# Game code is handed the engine's Context and never reaches for the engine object itself, and
# the engine's low layers (display tree, events, time, rendering, art, devices, sound) do not
# reach up to it either: no file there includes engine/Engine.h.
set(GUARDED shell promo toolkit story shopping workout
    engine/core engine/display engine/events engine/time engine/render engine/art engine/device engine/sound)
set(FOUND "")
foreach(dir ${GUARDED})
  file(GLOB_RECURSE files ${SOURCE_DIR}/${dir}/*.h ${SOURCE_DIR}/${dir}/*.cpp)
  foreach(f ${files})
    file(STRINGS ${f} hits REGEX "#include \"engine/Engine.h\"")
    if(hits)
      file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
      list(APPEND FOUND ${rel})
    endif()
  endforeach()
endforeach()
if(FOUND)
  list(JOIN FOUND "\n  " listed)
  message(FATAL_ERROR "these files include engine/Engine.h; take an engine::Context instead:\n  ${listed}")
endif()
