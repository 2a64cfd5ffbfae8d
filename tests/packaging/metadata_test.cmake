# The desktop entry and the AppStream metainfo name the application id, and
# the newest release in the metainfo is the project's version.
# cmake -DAPP_ID=... -DDESKTOP=... -DMETAINFO=... -DVERSION=... -P metadata_test.cmake

file(READ ${DESKTOP} desktop)
string(REPLACE "." "\\." id "${APP_ID}")
foreach(pattern "\nIcon=${id}\n" "\nExec=miravel\n")
  if(NOT desktop MATCHES "${pattern}")
    message(FATAL_ERROR "${DESKTOP} lacks a line matching '${pattern}'")
  endif()
endforeach()

file(READ ${METAINFO} metainfo)
foreach(pattern "<id>${id}</id>" "<launchable type=\"desktop-id\">${id}\\.desktop</launchable>")
  if(NOT metainfo MATCHES "${pattern}")
    message(FATAL_ERROR "${METAINFO} lacks '${pattern}'")
  endif()
endforeach()
# Releases are listed newest first.
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\"" OR NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the newest release in ${METAINFO} is '${CMAKE_MATCH_1}', the project's version ${VERSION}")
endif()
