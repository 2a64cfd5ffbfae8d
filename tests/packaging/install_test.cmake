# Installs the build into a scratch root under the prefix /usr and checks that
# exactly the listed files land there, that AppStream finds the installed
# component whole (metainfo with its desktop entry) and that the installed
# renderer runs.
# cmake -DBUILD_DIR=... -DROOT=... -DMANIFEST=... -DVERSION=... -P install_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/packaging_checks.cmake)

file(REMOVE_RECURSE ${ROOT})
set(ENV{DESTDIR} ${ROOT})
run_checked(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr)
check_tree(${ROOT}/usr ${MANIFEST})
require_program(appstreamcli appstreamcli appstream)
run_checked(${appstreamcli} validate-tree --no-net --strict ${ROOT})
check_render_runs(${ROOT}/usr/bin/miravel-render ${VERSION})

file(READ ${ROOT}/usr/share/man/man1/miravel-render.1 page)
if(NOT page MATCHES "\n\\.TH MIRAVEL-RENDER 1 [^\n]* \"Miravel ${VERSION}\"")
  message(FATAL_ERROR "the installed man page does not name version ${VERSION}")
endif()
file(REMOVE_RECURSE ${ROOT})
