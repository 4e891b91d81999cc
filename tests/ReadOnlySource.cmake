# Checks the copies that the test runners make from a source tree that nobody may write to, as some
# packagers build from: a read-only copy of SEED is handed to RunInHostileSetting.sh as its resources
# and to the play runner as a seed. Each copy must be its owner's to write and remove, and the seed's
# damaged store must be set aside in the save folder as on a writable tree. ctest runs it as
#   cmake -D HOSTILE=<RunInHostileSetting.sh> -D PLAY=<RunScript.cmake> -D HOST=<kelvanor>
#         -D RESOURCES=<folder> -D SCRIPT=<file> -D SEED=<folder holding a damaged store>
#         -D WORK=<folder> -P ReadOnlySource.cmake

# Gives the owner back the right to write in WORK, which a run cut short may have left read-only, and
# removes it.
function(remove_work)
  if(EXISTS "${WORK}")
    execute_process(COMMAND chmod -R u+w "${WORK}")
  endif()
  file(REMOVE_RECURSE "${WORK}")
endfunction()

remove_work()
set(source "${WORK}/source")
file(COPY "${SEED}/" DESTINATION "${source}")
execute_process(COMMAND chmod -R a-w "${source}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot make ${source} read-only")
endif()
file(MAKE_DIRECTORY "${WORK}/tmp")

set(faults "")
execute_process(
  COMMAND env "TMPDIR=${WORK}/tmp" sh "${HOSTILE}" "${source}" sh -c "find \"$KELVANOR_TEST_RESOURCES\" ! -perm -u+w"
  RESULT_VARIABLE status OUTPUT_VARIABLE locked ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT locked STREQUAL "")
  string(APPEND faults "the hostile setting's copy of the resources is not all writable (status ${status}):\n"
                       "${locked}${errors}")
endif()
file(GLOB left "${WORK}/tmp/*")
if(left)
  string(APPEND faults "the hostile setting left ${left}\n")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -D HOST=${HOST} -D SCRIPTS=${SCRIPT} -D RESOURCES=${RESOURCES} -D SAVE=${WORK}/save
          -D LANGUAGE=en -D EXPECT_STATUS=0 -D SEED=${source}
          "-D EXPECT_OUTPUT=kept it as [^\n]*/UserDefault.json.damaged-1 and starting with no keys" -P ${PLAY}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  string(APPEND faults "the play runner on a read-only seed failed:\n${errors}")
endif()

remove_work()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
