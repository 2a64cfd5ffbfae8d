# The man page documents exactly the options, with their arguments, that
# miravel-render --help lists, and groff formats it without a warning.
# cmake -DRENDER=... -DPAGE=... -P man_page_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/packaging_checks.cmake)

execute_process(COMMAND ${RENDER} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${RENDER} --help exited with ${rc}")
endif()
# "  --alpha N        refractive index..." gives "--alpha N".
string(REPLACE "\n" ";" help_lines "${help}")
set(from_help)
foreach(line IN LISTS help_lines)
  if(line MATCHES "^  (-[-a-z]+)( [A-Z][A-Za-z.]*)?")
    list(APPEND from_help "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
  endif()
endforeach()

# An option's tag line follows .TP: ".BI \-\-alpha " N"" gives "--alpha N".
file(STRINGS ${PAGE} page_lines)
set(from_page)
set(after_tp FALSE)
foreach(line IN LISTS page_lines)
  if(after_tp AND line MATCHES "^\\.B[IR]? (\\\\-[^ ]*)( \" ([^\"]+)\")?")
    string(REPLACE "\\-" "-" option "${CMAKE_MATCH_1}")
    if(NOT CMAKE_MATCH_3 STREQUAL "")
      string(APPEND option " ${CMAKE_MATCH_3}")
    endif()
    list(APPEND from_page "${option}")
  endif()
  string(COMPARE EQUAL "${line}" ".TP" after_tp)
endforeach()

list(SORT from_help)
list(SORT from_page)
if(NOT from_help OR NOT from_help STREQUAL from_page)
  list(JOIN from_help "\n  " from_help)
  list(JOIN from_page "\n  " from_page)
  message(FATAL_ERROR "--help lists:\n  ${from_help}\nthe man page documents:\n  ${from_page}")
endif()

require_program(groff groff groff-base)
execute_process(COMMAND ${groff} -man -ww -z ${PAGE} RESULT_VARIABLE rc ERROR_VARIABLE warnings)
if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff (${rc}):\n${warnings}")
endif()
