# Copies an installed prefix to a new temporary folder, checks that the installed host names no folder
# of the machine that built it, and plays SCRIPT with it from there on a new save folder, with its
# default resources; every expression of EXPECT_OUTPUT must match what it prints. Where a mount namespace can be made (as root), the source and build folders are
# covered by empty ones while it plays, so that it cannot read them even by a path it computes.
# ctest runs it as
#   cmake -D STAGE=<folder holding usr/> -D SOURCE=<source tree> -D BINARY=<build folder> -D SCRIPT=<file>
#         -D EXPECT_OUTPUT=<regular expression>;... -P PlayInstalled.cmake
execute_process(COMMAND mktemp -d OUTPUT_VARIABLE place OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "cannot make a temporary folder")
endif()
file(COPY "${STAGE}/usr" DESTINATION "${place}/moved")
file(COPY "${SCRIPT}" DESTINATION "${place}")
get_filename_component(scriptName "${SCRIPT}" NAME)
set(host "${place}/moved/usr/bin/kelvanor")

set(faults "")
file(STRINGS "${host}" texts)
foreach(text IN LISTS texts)
  foreach(folder IN ITEMS "${SOURCE}" "${BINARY}")
    string(FIND "${text}" "${folder}" at)
    if(NOT at EQUAL -1)
      string(APPEND faults "the installed host holds the path ${folder}: ${text}\n")
    endif()
  endforeach()
endforeach()

set(play "${host}" --script "${place}/${scriptName}" --save "${place}/save" --language en)
execute_process(COMMAND unshare --mount true RESULT_VARIABLE isolated OUTPUT_QUIET ERROR_QUIET)
if(isolated EQUAL 0)
  # The build folder first, as it may lie inside the source tree.
  set(play unshare --mount sh -c
      "mount -t tmpfs none \"$1\" && mount -t tmpfs none \"$2\" && cd \"$3\" && shift 3 && exec \"$@\""
      sh "${BINARY}" "${SOURCE}" "${place}" ${play})
else()
  message("no mount namespace here: the host plays with the source and build folders in place")
endif()
execute_process(COMMAND ${play} WORKING_DIRECTORY "${place}" RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  string(APPEND faults "the installed host ended with status ${status}:\n${errors}\n")
endif()
foreach(expected IN LISTS EXPECT_OUTPUT)
  if(NOT output MATCHES "${expected}")
    string(APPEND faults "the installed host's output does not show \"${expected}\"\n")
  endif()
endforeach()
file(REMOVE_RECURSE "${place}")
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
