# Plays a script with the host and checks how the run ends. ctest runs it as
#   cmake -D HOST=<kelvanor> -D SCRIPT=<file> -D RESOURCES=<folder> -D SAVE=<folder>
#         -D EXPECT_STATUS=<status> [-D EXPECT_ERROR=<regular expression>]
#         [-D SEED=<folder>] [-D EXPECT_OUTPUT=<regular expression>;...] [-D ARGS=<argument>;...] -P RunScript.cmake
# The save folder is emptied first, so that every run is a first launch; a seed folder's files are then
# copied into it, as saved by an earlier game. ARGS are further arguments for the host. Each expression
# of EXPECT_OUTPUT must match the output.
file(REMOVE_RECURSE "${SAVE}")
if(DEFINED SEED)
  file(COPY "${SEED}/" DESTINATION "${SAVE}")
endif()
execute_process(
  COMMAND "${HOST}" --script "${SCRIPT}" --resources "${RESOURCES}" --save "${SAVE}" --language en ${ARGS}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
message("${output}")
if(NOT status STREQUAL "${EXPECT_STATUS}")
  message(FATAL_ERROR "the host ended with status ${status}, not ${EXPECT_STATUS}:\n${errors}")
endif()
if(DEFINED EXPECT_ERROR AND NOT errors MATCHES "${EXPECT_ERROR}")
  message(FATAL_ERROR "the host's message does not match \"${EXPECT_ERROR}\":\n${errors}")
endif()
foreach(expected IN LISTS EXPECT_OUTPUT)
  if(NOT output MATCHES "${expected}")
    message(FATAL_ERROR "the host's output does not match \"${expected}\"")
  endif()
endforeach()
