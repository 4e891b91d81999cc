# Plays scripts with the host and checks how the runs end. ctest runs it as
#   cmake -D HOST=<kelvanor> -D SCRIPTS=<file>;... -D RESOURCES=<folder> -D SAVE=<folder> -D LANGUAGE=<code>
#         -D EXPECT_STATUS=<status> [-D EXPECT_ERROR=<regular expression>]
#         [-D SEED=<folder>] [-D EXPECT_OUTPUT=<regular expression>;...] [-D ARGS=<argument>;...]
#         [-D STDIN=TRUE] -P RunScript.cmake
# The save folder is emptied first, so that the first run is a first launch; a seed folder's files are
# then copied into it, as saved by an earlier game. Each script is one launch of the host on that save
# folder, in order; every run must end with EXPECT_STATUS. ARGS are further arguments for the host. With
# STDIN the host reads each script from its standard input, not through --script. Each expression of
# EXPECT_OUTPUT must match the output of the runs, one after another.
file(REMOVE_RECURSE "${SAVE}")
if(DEFINED SEED)
  # The seed's own modes are not the save folder's: a source tree nobody may write to has it read-only.
  file(COPY "${SEED}/" DESTINATION "${SAVE}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE
       DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  execute_process(COMMAND find "${SAVE}" ! -perm -u+w OUTPUT_VARIABLE locked RESULT_VARIABLE found)
  if(NOT found EQUAL 0 OR NOT locked STREQUAL "")
    message(FATAL_ERROR "the save folder is not all writable after the seed's copy:\n${locked}")
  endif()
endif()
set(output "")
set(errors "")
foreach(script IN LISTS SCRIPTS)
  set(source --script "${script}")
  set(input "")
  if(STDIN)
    set(source "")
    set(input INPUT_FILE "${script}")
  endif()
  execute_process(
    COMMAND "${HOST}" ${source} --resources "${RESOURCES}" --save "${SAVE}" --language "${LANGUAGE}" ${ARGS}
    ${input}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE run
    ERROR_VARIABLE runErrors)
  message("${run}")
  string(APPEND output "${run}")
  string(APPEND errors "${runErrors}")
  if(NOT status STREQUAL "${EXPECT_STATUS}")
    message(FATAL_ERROR "the host ended ${script} with status ${status}, not ${EXPECT_STATUS}:\n${runErrors}")
  endif()
endforeach()
if(DEFINED EXPECT_ERROR AND NOT errors MATCHES "${EXPECT_ERROR}")
  message(FATAL_ERROR "the host's message does not match \"${EXPECT_ERROR}\":\n${errors}")
endif()
foreach(expected IN LISTS EXPECT_OUTPUT)
  if(NOT output MATCHES "${expected}")
    message(FATAL_ERROR "the host's output does not match \"${expected}\"")
  endif()
endforeach()
