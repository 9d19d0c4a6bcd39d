# Makes the Debian package of BUILD_DIR into OUT and checks it: the files it installs (each in
# its Debian place, nothing else under /usr), its dependencies (the program's libraries and the
# fonts), the man page and icons as made at build time, and, where the tools are installed,
# lintian (no errors), desktop-file-validate and appstreamcli validate --pedantic.
cmake_policy(VERSION 3.20)
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB deb ${OUT}/toyphone_${VERSION}_*.deb)
if(NOT status EQUAL 0 OR NOT deb)
  message(FATAL_ERROR "cpack -G DEB made no package (${status}): ${out}")
endif()

execute_process(COMMAND ${DPKG_DEB} --contents ${deb} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-deb --contents ${deb} failed")
endif()
set(files "")
string(REGEX MATCHALL "\\./usr/[^\n]*[^/\n]\n" entries "${listing}")
foreach(entry IN LISTS entries)
  string(STRIP "${entry}" entry)
  string(SUBSTRING "${entry}" 1 -1 path)
  list(APPEND files ${path})
endforeach()

set(icons /usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size 48 64 128 256)
  list(APPEND icons /usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(f /usr/bin/toyphone /usr/share/applications/${APP_ID}.desktop /usr/share/metainfo/${APP_ID}.metainfo.xml
    ${icons} /usr/share/man/man6/toyphone.6.gz /usr/share/doc/toyphone/copyright
    /usr/share/doc/toyphone/changelog.gz /usr/share/toyphone/config/toyphone.conf
    /usr/share/toyphone/art/symbols.json /usr/share/toyphone/sounds/bgsnd1.wav
    /usr/share/toyphone/voices/voices.json)
  if(NOT f IN_LIST files)
    message(FATAL_ERROR "not in the package: ${f}")
  endif()
endforeach()
foreach(f IN LISTS files)
  if(NOT f MATCHES "^/usr/bin/toyphone$|^/usr/share/(toyphone|doc/toyphone|applications|metainfo|icons/hicolor|man/man6)/")
    message(FATAL_ERROR "in the package but out of place: ${f}")
  endif()
  if(f MATCHES "\\.(py|md|in|cmake)$" AND NOT f STREQUAL "/usr/share/doc/toyphone/README.md")
    message(FATAL_ERROR "in the package but not needed: ${f}")
  endif()
endforeach()

execute_process(COMMAND ${DPKG_DEB} --field ${deb} Depends OUTPUT_VARIABLE depends)
foreach(dependency libsdl2 libcairo2 librsvg2 libsndfile1 fonts-comic-neue fonts-dejavu-core)
  if(NOT depends MATCHES "(^|, )${dependency}")
    message(FATAL_ERROR "the package does not depend on ${dependency}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND ${DPKG_DEB} --extract ${deb} ${OUT}/root RESULT_VARIABLE status)
set(root ${OUT}/root/usr/share)
execute_process(COMMAND gzip -dc ${root}/man/man6/toyphone.6.gz OUTPUT_VARIABLE page)
if(NOT page MATCHES "\\.TH TOYPHONE 6" OR NOT page MATCHES "fB\\\\-\\\\-kiosk\\\\fR")
  message(FATAL_ERROR "the man page lacks its title or the options from --help")
endif()
execute_process(COMMAND file --brief ${root}/icons/hicolor/48x48/apps/${APP_ID}.png OUTPUT_VARIABLE kind)
if(kind AND NOT kind MATCHES "PNG image data, 48 x 48")
  message(FATAL_ERROR "the 48 px icon is ${kind}")
endif()

if(LINTIAN)
  execute_process(COMMAND ${LINTIAN} --fail-on error --tag-display-limit 0 ${deb}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message(STATUS "lintian:\n${out}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lintian found errors")
  endif()
endif()
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${root}/applications/${APP_ID}.desktop
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}")
  endif()
endif()
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --pedantic --no-net ${root}/metainfo/${APP_ID}.metainfo.xml
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0 OR NOT out MATCHES "^✔ Validation was successful")
    message(FATAL_ERROR "appstreamcli validate --pedantic: ${out}")
  endif()
endif()
file(REMOVE_RECURSE ${OUT})
