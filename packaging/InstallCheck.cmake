# Installs BUILD_DIR into a fresh PREFIX and starts the installed program headless with no
# TOYPHONE_DATA: it must print its version, draw the phone, and read the installed settings
# (a broken installed file must stop it, naming that file).
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${out}")
endif()

foreach(f bin/toyphone share/toyphone/config/toyphone.conf share/toyphone/art/symbols.json
    share/toyphone/art/phone/shell.json share/toyphone/sounds/bgsnd1.wav
    share/applications/${APP_ID}.desktop share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/metainfo/${APP_ID}.metainfo.xml)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(GLOB_RECURSE stray ${PREFIX}/share/toyphone/*.py ${PREFIX}/share/toyphone/*.md)
if(stray)
  message(FATAL_ERROR "installed but not needed: ${stray}")
endif()

set(program ${PREFIX}/bin/toyphone)
# Run from elsewhere, with nothing pointing at the source tree.
set(clean ${CMAKE_COMMAND} -E env --unset=TOYPHONE_DATA)
execute_process(COMMAND ${clean} ${program} --version OUTPUT_VARIABLE out RESULT_VARIABLE status WORKING_DIRECTORY ${PREFIX})
if(NOT status EQUAL 0 OR NOT out STREQUAL "toyphone ${VERSION}\n")
  message(FATAL_ERROR "--version said \"${out}\" (${status})")
endif()
execute_process(COMMAND ${clean} ${program} --headless --screenshot ${PREFIX}/phone.png
  RESULT_VARIABLE status ERROR_VARIABLE err WORKING_DIRECTORY ${PREFIX})
if(NOT status EQUAL 0 OR NOT EXISTS ${PREFIX}/phone.png)
  message(FATAL_ERROR "the installed program did not run headless (${status}): ${err}")
endif()

file(APPEND ${PREFIX}/share/toyphone/config/toyphone.conf "view.height = tall\n")
execute_process(COMMAND ${clean} ${program} --headless --screenshot ${PREFIX}/broken.png
  RESULT_VARIABLE status ERROR_VARIABLE err WORKING_DIRECTORY ${PREFIX})
if(status EQUAL 0 OR NOT err MATCHES "${PREFIX}/share/toyphone/config/toyphone.conf")
  message(FATAL_ERROR "the installed program did not read its installed settings (${status}): ${err}")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the AppStream metadata does not validate: ${out}")
  endif()
endif()
file(REMOVE_RECURSE ${PREFIX})
