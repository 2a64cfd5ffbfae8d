# Runs a metadata validator: cmake -DTOOL=... -DPACKAGE=... -DARGS=... -P validate.cmake
# A validator that is missing fails the test instead of skipping it.
include(${CMAKE_CURRENT_LIST_DIR}/packaging_checks.cmake)

require_program(tool ${TOOL} ${PACKAGE})
execute_process(COMMAND ${tool} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TOOL} exited with ${rc}")
endif()
