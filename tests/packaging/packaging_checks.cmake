# Helpers shared by the packaging test scripts (cmake -P).

# Sets var to the path of program, or fails naming the Debian package that
# brings it, so that a missing tool never passes as a skipped check.
function(require_program var program package)
  find_program(path ${program} NO_CACHE)
  if(NOT path)
    message(FATAL_ERROR "${program} not found: install the Debian package ${package}")
  endif()
  set(${var} ${path} PARENT_SCOPE)
endfunction()

# Runs a command and fails with its output unless it exits with 0.
function(run_checked)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "'${command}' failed (${rc}):\n${out}${err}")
  endif()
endfunction()

# Fails unless the files under root are exactly those the manifest lists, one
# path relative to root a line.
function(check_tree root manifest)
  file(STRINGS ${manifest} expected)
  file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
  set(missing ${expected})
  set(extra ${found})
  if(found)
    list(REMOVE_ITEM missing ${found})
  endif()
  if(expected)
    list(REMOVE_ITEM extra ${expected})
  endif()
  if(missing OR extra)
    list(JOIN missing "\n  " missing)
    list(JOIN extra "\n  " extra)
    message(FATAL_ERROR "under ${root}\nmissing:\n  ${missing}\nnot expected:\n  ${extra}")
  endif()
endfunction()

# Fails unless the miravel-render at path runs from where it was installed and
# reports the project's version.
function(check_render_runs path version)
  execute_process(COMMAND ${path} --version RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "miravel-render ${version}\n")
    message(FATAL_ERROR "${path} --version exited with ${rc}:\n${out}${err}")
  endif()
  execute_process(COMMAND ${path} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^Usage: miravel-render ")
    message(FATAL_ERROR "${path} --help exited with ${rc}:\n${out}${err}")
  endif()
endfunction()
