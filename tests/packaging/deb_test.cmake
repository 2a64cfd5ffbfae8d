# Builds the Debian package with CPack, unpacks it into a scratch root and runs
# the renderer from there; its Depends must come from dpkg-shlibdeps.
# cmake -DCPACK=... -DCONFIG=... -DWORK=... -DMANIFEST=... -DVERSION=... -DLIBRARIES=... -P deb_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/packaging_checks.cmake)

require_program(dpkg dpkg dpkg)
require_program(dpkg_deb dpkg-deb dpkg)
require_program(shlibdeps dpkg-shlibdeps dpkg-dev)

file(REMOVE_RECURSE ${WORK})
run_checked(${CPACK} -G DEB -B ${WORK}/out --config ${CONFIG})

execute_process(COMMAND ${dpkg} --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(deb ${WORK}/out/miravel_${VERSION}_${arch}.deb)
if(NOT EXISTS ${deb})
  file(GLOB made ${WORK}/out/*.deb)
  message(FATAL_ERROR "expected ${deb}, CPack made: ${made}")
endif()

function(field_of deb field var)
  execute_process(COMMAND ${dpkg_deb} --field ${deb} ${field} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

foreach(field_and_value "Package;miravel" "Version;${VERSION}" "Section;science")
  list(GET field_and_value 0 field)
  list(GET field_and_value 1 want)
  field_of(${deb} ${field} value)
  if(NOT value STREQUAL want)
    message(FATAL_ERROR "${field}: '${value}', expected '${want}'")
  endif()
endforeach()

field_of(${deb} Depends depends)
# dpkg-shlibdeps writes each library package with the lowest version the
# linked symbols need.
foreach(library IN LISTS LIBRARIES)
  if(NOT depends MATCHES "(^|, )${library} \\(>= [^)]+\\)(,|$)")
    message(FATAL_ERROR "Depends lacks a versioned ${library}: ${depends}")
  endif()
endforeach()

run_checked(${dpkg} -x ${deb} ${WORK}/root)
check_tree(${WORK}/root/usr ${MANIFEST})
check_render_runs(${WORK}/root/usr/bin/miravel-render ${VERSION})
file(REMOVE_RECURSE ${WORK})
