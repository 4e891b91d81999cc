# Runs scripts/setup in a tree of links to the source tree whose build folders are its own, and checks the
# folders it leaves: build/default and build/sanitize with warnings as errors for scripts/test,
# build/play (--play) without them for scripts/run. Neither command configures the other's folders, and
# each configures its own again when a configure of one's own changed what it gives them. A test installs
# no package: where setup would install one, the test is skipped. ctest runs it as
#   cmake -D SOURCE=<source tree> -D WORK=<folder> -P SetupFolders.cmake
file(REMOVE_RECURSE "${WORK}")
set(tree "${WORK}/tree")
file(MAKE_DIRECTORY "${tree}" "${WORK}/bin")
file(GLOB entries RELATIVE "${SOURCE}" "${SOURCE}/*")
list(REMOVE_ITEM entries build)
foreach(entry IN LISTS entries)
  file(CREATE_LINK "${SOURCE}/${entry}" "${tree}/${entry}" SYMBOLIC)
endforeach()
foreach(tool IN ITEMS apt-get sudo)
  file(WRITE "${WORK}/bin/${tool}" "#!/bin/sh\necho 'a test installs no package' >&2\nexit 1\n")
  file(CHMOD "${WORK}/bin/${tool}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()

# A macro, so that its return() ends the script when the test is skipped.
macro(run_setup)
  execute_process(COMMAND env "PATH=${WORK}/bin:$ENV{PATH}" bash "${tree}/scripts/setup" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(output MATCHES "a test installs no package")
    message("skipped: scripts/setup would install packages missing here:\n${output}")
    file(REMOVE_RECURSE "${WORK}")
    return()
  elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "scripts/setup ${ARGN} ended with status ${status}:\n${output}")
  endif()
endmacro()

function(configure_own folder)
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${tree}" -B "${tree}/build/${folder}" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the configure of build/${folder} with ${ARGN} failed:\n${errors}")
  endif()
endfunction()

# What each folder's cache holds after scripts/setup, each value a regular expression, and whether its
# compile commands treat warnings as errors.
set(default_cache "CMAKE_CXX_COMPILER=.*/g\\+\\+" CMAKE_GENERATOR=Ninja CMAKE_BUILD_TYPE=Release KELVANOR_WERROR=ON)
set(default_werror TRUE)
set(sanitize_cache "CMAKE_CXX_COMPILER=.*/clang\\+\\+-14" CMAKE_GENERATOR=Ninja CMAKE_BUILD_TYPE=Debug
                   KELVANOR_SANITIZE=ON KELVANOR_WERROR=ON)
set(sanitize_werror TRUE)
set(play_cache "CMAKE_CXX_COMPILER=.*/g\\+\\+" CMAKE_GENERATOR=Ninja CMAKE_BUILD_TYPE=Release BUILD_TESTING=OFF
               KELVANOR_WERROR=OFF)
set(play_werror FALSE)

function(check_folder folder)
  set(place "${tree}/build/${folder}")
  foreach(expected IN LISTS ${folder}_cache)
    string(REGEX REPLACE "=.*" "" name "${expected}")
    string(REGEX REPLACE "^[^=]*=" "" value "${expected}")
    file(STRINGS "${place}/CMakeCache.txt" held REGEX "^${name}:[A-Z]+=")
    string(REGEX REPLACE "^[^=]*=" "" held "${held}")
    if(NOT held MATCHES "^${value}$")
      message(FATAL_ERROR "build/${folder} holds ${name}=${held}, not ${value}")
    endif()
  endforeach()
  if(NOT EXISTS "${place}/build.ninja")
    message(FATAL_ERROR "build/${folder} has no build.ninja")
  endif()
  file(READ "${place}/compile_commands.json" commands)
  string(FIND "${commands}" " -Werror " at)
  if(${folder}_werror AND at EQUAL -1)
    message(FATAL_ERROR "build/${folder} compiles without warnings as errors")
  elseif(NOT ${folder}_werror AND NOT at EQUAL -1)
    message(FATAL_ERROR "build/${folder} compiles with warnings as errors")
  endif()
endfunction()

run_setup()
run_setup(--play)
foreach(folder IN ITEMS default sanitize play)
  check_folder(${folder})
endforeach()

# A configure writes compile_commands.json again; once both have run, neither configures a folder.
foreach(folder IN ITEMS default sanitize play)
  file(REMOVE "${tree}/build/${folder}/compile_commands.json")
endforeach()
run_setup()
run_setup(--play)
run_setup()
foreach(folder IN ITEMS default sanitize play)
  if(EXISTS "${tree}/build/${folder}/compile_commands.json")
    message(FATAL_ERROR "scripts/setup configured build/${folder} again with nothing changed")
  endif()
endforeach()

# Configures of one's own, each on a folder that setup configured: the folder, then the option.
set(OWN_CONFIGURES "default,-DKELVANOR_WERROR=OFF" "default,-DCMAKE_BUILD_TYPE=Debug"
    "default,-DCMAKE_CXX_COMPILER=clang++-14" "sanitize,-DKELVANOR_SANITIZE=OFF" "play,-DKELVANOR_WERROR=ON"
    "play,-DBUILD_TESTING=ON")
foreach(case IN LISTS OWN_CONFIGURES)
  string(REPLACE "," ";" case "${case}")
  list(POP_FRONT case folder)
  configure_own(${folder} ${case})
  if(folder STREQUAL "play")
    run_setup(--play)
  else()
    run_setup()
  endif()
  check_folder(${folder})
endforeach()
# Another generator, which needs a new folder.
file(REMOVE_RECURSE "${tree}/build/default")
configure_own(default -G "Unix Makefiles")
run_setup()
check_folder(default)

file(REMOVE_RECURSE "${WORK}")
