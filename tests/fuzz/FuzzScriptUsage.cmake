# Checks that scripts/fuzz answers a bad argument with its usage and status 2 before it builds anything,
# and --help with the usage and status 0. ctest runs it as
#   cmake -D SCRIPT=<scripts/fuzz> -P FuzzScriptUsage.cmake
set(USAGE "usage: scripts/fuzz \\[SECONDS\\] \\[TARGET\\.\\.\\.\\]\n")
# Each case a list of arguments, with "," between the arguments.
set(BAD_ARGUMENTS "no_such_target" "5,no_such_target" "0" "5,csv_reader,bogus" "--bogus" "5,6")
foreach(case IN LISTS BAD_ARGUMENTS)
  string(REPLACE "," ";" arguments "${case}")
  execute_process(COMMAND bash "${SCRIPT}" ${arguments}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(NOT status STREQUAL "2")
    message(FATAL_ERROR "scripts/fuzz ${arguments} ended with ${status}, not 2:\n${out}${err}")
  endif()
  if(NOT err MATCHES "^scripts/fuzz: [^\n]+\n${USAGE}" OR NOT out STREQUAL "")
    message(FATAL_ERROR "scripts/fuzz ${arguments} did not answer with its usage alone:\n${out}${err}")
  endif()
endforeach()
execute_process(COMMAND bash "${SCRIPT}" --help RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT status STREQUAL "0" OR NOT out MATCHES "^${USAGE}" OR NOT err STREQUAL "")
  message(FATAL_ERROR "scripts/fuzz --help ended with ${status}:\n${out}${err}")
endif()
